/*
 * Finds things on the screen by name, and taps, waits or reads text on that basis. Each query
 * takes a new `ScreenView`, so nothing found is kept between calls. `ItemsIn` filters by path, and
 * `Target` narrows that to the frontmost item a tap reaches. Failures end in `GiveUp`, which
 * reports what could have been tapped instead.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Support/GameTest.h"

namespace zorvan {
namespace {

/// Whether the steps of `name` all occur in `path`, in order.
bool LeadsThrough(const std::string& path, std::string_view name) {
    // Slashes at both ends make only whole steps match, so "robeButton" is not found in
    // "probeButton".
    const std::string steps = "/" + path + "/";
    std::size_t at = 0;
    for (const std::string& step : Split(name, '/')) {
        at = steps.find("/" + step + "/", at);
        if (at == std::string::npos) return false;
        // Stops on the slash after the step, which the next step needs as its first character. For
        // the path "A/B/C" and the name "A/C", "/A/" is found at 0, the search goes on from 2, and
        // "/C/" is found at 4.
        at += step.size() + 1;
    }
    return true;
}

// `LeadsThrough` also accepts objects below the named one; comparing the last steps leaves only
// the object itself.
bool EndsAlike(const std::string& path, std::string_view name) {
    return Split(path, '/').back() == Split(name, '/').back();
}

}  // namespace

std::vector<ScreenView::Item> GameTest::ItemsIn(std::string_view name) {
    std::vector<ScreenView::Item> items = Look().items;
    std::erase_if(items, [&](const auto& item) { return !LeadsThrough(item.path, name); });
    return items;
}

std::optional<ScreenView::Item> GameTest::Target(std::string_view name) {
    std::optional<ScreenView::Item> frontmost;
    for (const ScreenView::Item& item : ItemsIn(name)) {
        // Items come from back to front, so the last match to be stored is the frontmost.
        if (item.tap && EndsAlike(item.path, name)) frontmost = item;
    }
    return frontmost;
}

void GameTest::Tap(std::string_view name) {
    const auto target = Target(name);
    if (!target) GiveUp(fmt::format("no tap reaches \"{}\"", name));
    Tap(*target);
}

void GameTest::TapWhenReady(std::string_view name) {
    std::optional<Vec2> rest;
    int looksAtRest = 0;
    const auto isAtRest = [&] {
        const auto target = Target(name);
        // One look is not enough, since what overshoots stands still at the turn. And the middle of a pop-up hardly
        // moves at all while it enters.
        if (target && rest && Distance(*rest, target->rect.Center()) < 2) {
            // The first look only sets `rest`, so at least four looks are needed, 0.05 seconds
            // apart. `rest` stays where it was during the count, so a slow drift adds up and
            // restarts the count once it reaches 2 pixels.
            return ++looksAtRest >= 3 && !target->entering;
        }
        rest = target ? std::optional(target->rect.Center()) : std::nullopt;
        looksAtRest = 0;
        return false;
    };
    // When time runs out the tap is still tried, and it throws with a full report if nothing is
    // reachable.
    std::ignore = StepUntil(isAtRest);
    Tap(name);
}

void GameTest::WaitForScene(const std::string& scene) {
    // The limit is 30 seconds of game time, longer than the default.
    if (!StepUntil([&] { return Scene() == scene; }, 30)) GiveUp("the scene \"" + scene + "\" did not open");
}

void GameTest::WaitForPopUp(const std::string& alias) {
    if (!StepUntil([&] { return HasPopUp(alias); }, 30)) GiveUp("the pop-up \"" + alias + "\" did not open");
}

bool GameTest::HasPopUp(std::string_view alias) {
    return std::ranges::count(Look().popups, alias) > 0;
}

bool GameTest::SeesText(std::string_view part) {
    // Items without text are passed over; an empty `part` matches any item that has one.
    return std::ranges::any_of(
        Look().items, [&](const auto& item) { return item.text && item.text->find(part) != std::string::npos; });
}

std::string GameTest::TextOf(std::string_view name) {
    std::optional<std::string> frontmost;
    for (const ScreenView::Item& item : ItemsIn(name)) {
        // The last text wins, being the frontmost. Items below the object count too, so a button's
        // name finds its label.
        if (item.text) frontmost = item.text;
    }
    if (!frontmost) GiveUp(fmt::format("\"{}\" shows no text", name));
    return *frontmost;
}

void GameTest::GiveUp(const std::string& problem) {
    // Looks again, so the report shows the screen at the time of giving up.
    const ScreenView view = Look();
    std::string report =
        fmt::format("{}\nscene: {}\npop-ups: {}\ntap targets:", problem, view.scene, fmt::join(view.popups, ", "));
    for (const ScreenView::Item& item : view.items) {
        if (item.tap) report += "\n  " + item.path;
    }
    throw std::runtime_error(report);
}

}  // namespace zorvan
