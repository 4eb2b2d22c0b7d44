/*
 * Runs the language list of the settings pop-up. A pressed row is matched to its language through
 * `lang_Dict` and becomes the pending `tempLang`, which `CommitChanges` stores. While the list is
 * shown, `WatchArrows` updates the arrows and the rows' visibility once a frame.
 */
#include "Engine/UI/ScrollView.h"
#include "ZorvanPlugins/Settings/SettingsPanelController.h"
#include "ZorvanPlugins/Widgets/ScrollRectEnsureVisible.h"

namespace zorvan {

void SettingsPanelController::Button_ChangeLanguage(const LangSlate& row) {
    // Starting from the current language makes a row that is not in the dictionary count as no
    // change.
    Language chosen = tempLang;
    for (const auto& [language, slate] : lang_Dict) {
        if (slate.Get() == &row) chosen = language;
    }
    if (!Active() || chosen == tempLang) return;
    LangChanged = true;
    tempLang = chosen;
    SelectLanguageUI(chosen);
    if (autoCommit) CommitChanges();
}

void SettingsPanelController::SelectLanguageUI(Language language) {
    for (const auto& [own, slate] : lang_Dict) slate->SetTo(own == language);
}

void SettingsPanelController::ActiveLangButtons(bool interactable) {
    for (const auto& [language, slate] : lang_Dict) slate->SetInteractable(interactable);
}

void SettingsPanelController::ShowLanguages() {
    SelectLanguageUI(tempLang);
    if (const Handle<LangSlate> row = lang_Dict.ValueOr(tempLang)) lang_scrollRect->CenterOnItem(row->Object());
    // Opening the pop-up again would otherwise leave two loops running.
    arrowWatch.Stop();
    arrowWatch = Start(WatchArrows());
}

Routine SettingsPanelController::WatchArrows() {
    for (;;) {
        const float position = lang_scrollRect->mScrollRect().NormalizedPosition().y;
        // Position 1 is the top of the list and 0 the bottom: at 0.95 only the bottom arrow shows,
        // at 0.5 both do.
        langTopArrow->SetActive(position < 0.9f);
        langBottomArrow->SetActive(position > 0.1f);
        lang_scrollRect->CheckAlpha([](int, SceneObject& child, float visibility) {
            if (auto* row = child.Get<LangSlate>()) row->SetVisibility(visibility);
        });
        co_await NextFrame();
    }
}

}  // namespace zorvan
