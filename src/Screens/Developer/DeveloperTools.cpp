#include "Screens/Developer/DeveloperTools.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/TextField.h"
#include "Platform/Device.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Ads/Testing/TestAds.h"
#include "ZorvanPlugins/DebugTools/DebugPanel.h"

namespace zorvan {
namespace {

constexpr auto DeveloperToolsName = "DeveloperTools";

fps& AddFrameRate(SceneObject& tools) {
    SceneObject& stage = kit::Stage(kit::ScreenCanvas(tools, "FrameRate", theme::order::Toast));
    const kit::Pill pill = kit::AddPill(stage, "fps", At(anchor::BottomLeft, {130, 45}, {240, 70}), "Icons/stopwatch");
    auto& counter = pill.root.Add<fps>();
    counter.texto = pill.text;
    return counter;
}

void ToggleFrameRate(fps& counter) {
    counter.Object().SetActive(!counter.Object().IsActive());
    if (counter.IsLive()) counter.Start(counter.FPSCOUNTER());
}

TextField& AddLevelField(SceneObject& paper) {
    Image& box = kit::Rounded(paper, "FakeInput", At(anchor::Top, {-240, -200}, {320, 130}), theme::Sand, 36);
    box.catchesTaps = true;
    auto& field = box.Object().Add<TextField>();
    field.maxLength = 6;
    field.label = kit::Caption(box.Object(), "Value", Fill(16), "", {.size = 56, .literal = true});
    field.placeholder = kit::Caption(box.Object(), "Hint", Fill(16), "Level", {.color = theme::SoftInk}).Object();
    return field;
}

void BuildDeveloperTools(SceneObject& tools) {
    SceneObject& root = kit::ScreenCanvas(tools, "DebugPanel", theme::order::Chest);
    auto& panel = root.Add<DebugPanel>();
    panel.dontDestroyOnLoad = true;
    Image& backdrop = kit::Plain(root, "MainPanel", Fill(), theme::Dim);
    backdrop.catchesTaps = true;
    panel.MainPanel = backdrop.Object();
    panel.MainPanel->SetActive(false);

    const kit::Sheet sheet = kit::AddSheet(backdrop.Object(), {.title = "Debug", .height = 940, .tone = theme::Blue});
    sheet.AddCloseButton().OnClick.Add(&panel, &DebugPanel::DebugPanel_Activate);
    const auto row = [&sheet](const char* name, float y, const char* caption) -> TButton& {
        return kit::TextButton(sheet.paper, name, At(anchor::Top, {0, y}, {800, 130}), theme::Snow, caption);
    };

    panel.FakeInput = AddLevelField(sheet.paper);
    kit::TextButton(sheet.paper, "DebugPanel_FakeLevels", At(anchor::Top, {175, -200}, {450, 130}), theme::Amber,
                    "Fake wins")
        .OnClick.Add(&panel, &DebugPanel::DebugPanel_FakeLevels);

    fps& counter = AddFrameRate(tools);
    row("ToggleFrameRate", -360, "Frame rate").OnClick.Add(&counter, [&counter] { ToggleFrameRate(counter); });

    TButton& ads = row("GoToAdTestScene", -520, "Ad test scene");
    ads.OnClick.Add(&tools.Add<AdTesterMenuButton>(), &AdTesterMenuButton::GoToAdTestScene);
    ads.OnClick.Add(&panel, &DebugPanel::DebugPanel_Activate);

    panel.showLogsBtn = row("showLogsBtn", -680, "Logs");
    panel.logsPanel =
        kit::Rounded(sheet.paper, "logsPanel", At(anchor::Top, {0, -830}, {800, 120}), theme::Sand, 36).Object();
    panel.InterstitialCheckText = kit::Caption(*panel.logsPanel, "InterstitialCheckText", Fill(8), "", {.size = 40});
}

}  // namespace

void AddDeveloperButton(SceneObject& stage, Place place) {
    if (!platform::device.facts.developer) return;
    SceneObject* tools = Scenes::KeptRoot().FindChild(DeveloperToolsName);
    if (!tools) tools = &Scenes::KeptRoot().AddChild(DeveloperToolsName, BuildDeveloperTools);
    DebugPanel* panel = tools->GetBelow<DebugPanel>(true);
    kit::TextButton(stage, "DebugPanel_Activate", place, theme::Blue, "DEV").OnClick.Add(panel, [panel] {
        panel->Object().SetActive(true);
        panel->DebugPanel_Activate();
    });
}

}  // namespace zorvan
