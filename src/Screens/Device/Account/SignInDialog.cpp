/*
 * Asks for a name and an optional photo address, and hands the trimmed pair, or nothing on cancel,
 * to a callback. The builder lays out the dialog, wires fields and buttons to one form component
 * and returns it, so that the caller can set the answer. Each edit runs the validation, which
 * switches the confirm button; confirming reads that switch instead of checking again. Confirm and
 * cancel meet in one method that plays the exit animation, destroys the object and answers.
 */
#include "Screens/Device/Account/SignInDialog.h"

#include <optional>

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/TextField.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

using platform::AccountDetails;

/// Offers to sign in while the fields make sense, and answers once, when the dialog has left.
class SignInForm : public Component {
public:
    Handle<TextField> nameField, photoField;
    Handle<TButton> confirmButton;
    Handle<SceneObject> photoAdvice;
    Handle<Template_Animation_UIPanel> panel;
    platform::LocalAccount::Answer answer;

    void OnStart() override {
        capture_.emplace(Action(this, &SignInForm::Cancel));
        for (const Handle<TextField>& field : {nameField, photoField}) {
            field->OnChanged.Add(this, &SignInForm::Validate);
            field->OnSubmitted.Add(this, &SignInForm::Confirm);
        }
        // The fields got their values before these handlers were added, so the first state of the
        // button and the advice has to be set here.
        Validate();
        nameField->Focus();
        panel->StartEnterAnimation();
    }

    void Confirm() {
        // Submitting from a field comes here too, without touching the button. Its state is the
        // check, so a submit with an empty name does nothing.
        if (confirmButton->Interactable()) Leave(Details());
    }
    void Cancel() { Leave(std::nullopt); }

private:
    AccountDetails Details() const {
        return {std::string(Trim(nameField->Value())), std::string(Trim(photoField->Value()))};
    }

    void Validate() {
        const auto [name, photo] = Details();
        const bool photoIsGood = photo.empty() || photo.starts_with("https://") || photo.starts_with("http://");
        photoAdvice->SetActive(!photoIsGood);
        confirmButton->SetInteractable(!name.empty() && photoIsGood);
    }

    void Leave(std::optional<AccountDetails> details) {
        // The first way out wins. A second tap or the back key during the exit animation would
        // otherwise start it again and answer twice.
        if (std::exchange(leaving_, true)) return;
        panel->StartExitAnimation({this, [this, details] {
                                       Object().Destroy();
                                       answer(details);
                                   }});
    }

    std::optional<InputCapture> capture_;
    bool leaving_ = false;
};

// `top` is the distance from the paper's top edge down to the caption, and `name` becomes the name
// of the box object.
struct FieldLook {
    const char *name, *label, *example;
    float top;
    int maxLength;
};

TextField& AddAccountField(SceneObject& paper, const FieldLook& look, const std::string& value) {
    kit::Caption(paper, "Label", At(anchor::Top, {0, -look.top}, {760, 60}), look.label,
                 {.size = 42, .alignment = anchor::Left});
    // The box hangs 106 below its caption: a `top` of 370 puts the caption at -370 and the box at
    // -476.
    Image& box = kit::Rounded(paper, look.name, At(anchor::Top, {0, -look.top - 106}, {790, 128}), theme::White, 32);
    box.catchesTaps = true;
    kit::Frame(box.Object(), "Edge", Fill(), theme::Snow.lip, 32);

    TextField& field = box.Object().Add<TextField>();
    field.maxLength = look.maxLength;
    field.SetValue(value);
    field.placeholder = kit::Caption(box.Object(), "placeholder", Fill({52, 16, 32, 16}), look.example,
                                     {.size = 44, .color = theme::Grey.lip, .alignment = anchor::Left})
                            .Object();
    field.label = kit::Caption(box.Object(), "label", Fill({32, 16, 32, 16}), "",
                               {.size = 48, .alignment = anchor::Left, .literal = true});
    return field;
}

SignInForm& BuildSignInDialog(SceneObject& root, const AccountDetails& details) {
    const kit::Dialog dialog = kit::AddDialog(
        root, {.title = "<ACCOUNT_TITLE>", .height = 1160, .tone = theme::Blue, .sortOrder = theme::order::Device + 1});
    SceneObject& paper = dialog.paper;
    SignInForm& form = root.Add<SignInForm>();
    form.panel = dialog.animation;

    kit::Caption(paper, "Explanation", At(anchor::Top, {0, -215}, {780, 190}), "<ACCOUNT_TEXT>",
                 {.size = 44, .color = theme::SoftInk});
    form.nameField =
        AddAccountField(paper, {"nameField", "<ACCOUNT_NAME>", "<ACCOUNT_NAME_HINT>", 370, 24}, details.name);
    form.photoField =
        AddAccountField(paper, {"photoField", "<ACCOUNT_PHOTO>", "https://…", 630, 1024}, details.photoUrl);
    form.photoAdvice =
        kit::Caption(paper, "photoAdvice", At(anchor::Top, {0, -842}, {760, 60}), "<ACCOUNT_PHOTO_ADVICE>",
                     {.size = 36, .color = theme::Coral.lip, .alignment = anchor::TopLeft})
            .Object();

    form.confirmButton = kit::TextButton(paper, "confirmButton", kit::Row(0), theme::Green, "<LOGIN_SIGN_IN>");
    form.confirmButton->OnClick.Add(&form, &SignInForm::Confirm);
    dialog.AddCloseButton().OnClick.Add(&form, &SignInForm::Cancel);
    return form;
}

}  // namespace

void ShowSignInDialog(const AccountDetails& details, platform::LocalAccount::Answer answer) {
    // The lambda captures by reference, so it relies on being run before `AddChild` returns.
    Scenes::KeptRoot().AddChild("SignInDialog",
                                [&](SceneObject& root) { BuildSignInDialog(root, details).answer = answer; });
}

}  // namespace zorvan
