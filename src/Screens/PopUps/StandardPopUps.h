#pragma once

namespace zorvan {

class SceneObject;

/// The object that all pop-ups live under.
void BuildPopUpPool(SceneObject& root);
/// The yes/no and ok pop-up.
void BuildStandardPopUp(SceneObject& root);
/// The same with a link to the terms.
void BuildConsentPopUp(SceneObject& root);
/// The dialog that a screen can hold for itself.
void BuildGenericPopUp(SceneObject& root);

}  // namespace zorvan
