#include "Screens/Developer/DeveloperTools.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/TextField.h"
#include "Platform/Device.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Ads/Testing/TestAds.h"
#include "ZorvanPlugins/DebugTools/DebugPanel.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"

namespace zorvan {
namespace {

constexpr auto DeveloperToolsName = "DeveloperTools";

fps& AddFrameRate(SceneObject& tools) {
    SceneObject& stage = kit::Stage(kit::ScreenCanvas(tools, "FrameRate", theme::order::Toast));
    // Above the banner, which takes the bottom of every scene that shows it, and below what the scenes have there.
    const kit::Pill pill = kit::AddPill(stage, "fps", At(anchor::BottomLeft, {130, 125}, {240, 70}), "Icons/stopwatch");
    auto& counter = pill.root.Add<fps>();
    counter.texto = pill.text;
    return counter;
}

/// The phone's own black cut-outs in the strips that the simulated safe area leaves: the notch at the top, or at the
/// left of a phone on its side, and the home bar at the bottom. Above everything, as the glass is, and deaf to taps.
void AddSimulatedNotch(SceneObject& tools) {
    constexpr float Radius = 44;
    constexpr int AboveEverything = theme::order::Device + 100;
    SceneObject& canvas = kit::ScreenCanvas(tools, "SimulatedNotch", AboveEverything);
    SafeAreaHelper& helper = canvas.Add<SafeAreaHelper>();
    const auto zone = [&canvas](const char* name) -> SceneObject& { return kit::Group(canvas, name, Fill()); };
    // Each reaches past the edge of the screen by its radius, so that only the inner corners are round.
    SceneObject& top = zone("Top");
    kit::Rounded(top, "Notch", {{0.28f, 0}, {0.72f, 1}, {0, Radius / 2}, {0, Radius}}, Color::Black(), Radius);
    SceneObject& left = zone("Left");
    kit::Rounded(left, "Notch", {{0, 0.28f}, {1, 0.72f}, {-Radius / 2, 0}, {Radius, 0}}, Color::Black(), Radius);
    SceneObject& bottom = zone("Bottom");
    kit::Rounded(bottom, "HomeBar", At({}, {380, 14}), Color::Black().WithAlpha(0.55f), 7);
    helper.TopSafeZoneRT = top;
    helper.LeftSafeZoneRT = left;
    helper.BottomSafeZoneRT = bottom;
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
    AddSimulatedNotch(tools);
}

SceneObject& DeveloperTools() {
    if (SceneObject* tools = Scenes::KeptRoot().FindChild(DeveloperToolsName)) return *tools;
    SceneObject& tools = Scenes::KeptRoot().AddChild(DeveloperToolsName, BuildDeveloperTools);
    // The counter hides itself as it wakes, and only now has it woken.
    ToggleFrameRate(*tools.GetBelow<fps>(true));
    return tools;
}

}  // namespace

void StartDeveloperTools() {
    if (platform::device.facts.developer) DeveloperTools();
}

void AddDeveloperButton(SceneObject& stage, Place place) {
    if (!platform::device.facts.developer) return;
    DebugPanel* panel = DeveloperTools().GetBelow<DebugPanel>(true);
    kit::TextButton(stage, "DebugPanel_Activate", place, theme::Blue, "DEV").OnClick.Add(panel, [panel] {
        panel->Object().SetActive(true);
        panel->DebugPanel_Activate();
    });
}

}  // namespace zorvan
