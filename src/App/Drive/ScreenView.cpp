/*
 * Takes a snapshot of the screen and converts it to JSON and back. Now combines the active scene's
 * name, the open pop-ups and a description of each item that Inspect finds. ToJson and FromJson
 * must agree on the field names and on which fields may be absent.
 */
#include "App/Drive/ScreenView.h"

#include <array>

#include <nlohmann/json.hpp>

#include "App/Drive/GameHooks.h"
#include "Engine/Input/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Inspection.h"
#include "Engine/UI/Text.h"

namespace zorvan {
namespace {

ScreenView::Item Describe(const InspectedItem& inspected) {
    const SceneObject& object = *inspected.object;
    const auto [low, high] = inspected.box;
    const float height = Screen::Size().y;
    // Turns the vertical axis over, from bottom-up to top-down: on a screen 1920 high, a box from
    // 100 to 300 becomes 1620 to 1820. That is why the upper edge supplies the minimum.
    ScreenView::Item item{.path = object.Path(),
                          .rect = {{low.x, height - high.y}, {high.x, height - low.y}},
                          .tap = inspected.tappable,
                          .entering = inspected.tappable && IsOnEnteringPanel(object),
                          .card = CardOn(object)};
    // Text and sprite stay unset without such a component, which is not the same as an empty text.
    if (const Text* text = object.Get<Text>()) item.text = text->GetText();
    if (const Image* image = object.Get<Image>(); image && image->GetSprite()) item.sprite = image->GetSprite().Name();
    return item;
}

Json ItemToJson(const ScreenView::Item& item) {
    Json json = {{"path", item.path}, {"rect", Json::array()}, {"tap", item.tap}};
    // Written as x, y, width and height, each rounded on its own. An item from 10.4 to 20.6 gives
    // 10 and 10, so it is read back as 10 to 20.
    for (float number : {item.rect.min.x, item.rect.min.y, item.rect.Width(), item.rect.Height()}) {
        json["rect"].push_back(Saturate(std::round(number)));
    }
    if (item.entering) json["entering"] = true;
    if (item.text) json["text"] = *item.text;
    if (item.sprite) json["sprite"] = *item.sprite;
    if (item.card) json["card"] = {{"id", item.card->id}, {"up", item.card->up}};
    return json;
}

// Path, rect and tap are required, and `at` throws when one is missing.
ScreenView::Item ItemFromJson(const Json& json) {
    const auto [x, y, width, height] = json.at("rect").get<std::array<float, 4>>();
    ScreenView::Item item{.path = json.at("path"), .rect = {{x, y}, {x + width, y + height}}, .tap = json.at("tap")};
    // The key is written only when true, so its presence is the value.
    item.entering = json.contains("entering");
    if (json.contains("text")) item.text = json["text"].get<std::string>();
    if (json.contains("sprite")) item.sprite = json["sprite"].get<std::string>();
    if (json.contains("card")) item.card = ScreenView::Card{json["card"].at("id"), json["card"].at("up")};
    return item;
}

}  // namespace

ScreenView ScreenView::Now() {
    ScreenView view{Scenes::ActiveName(), OpenPopUpAliases()};
    for (const InspectedItem& item : Inspect()) view.items.push_back(Describe(item));
    return view;
}

Json ScreenView::ToJson() const {
    Json json = {{"scene", scene}, {"popups", popups}, {"items", Json::array()}};
    for (const Item& item : items) json["items"].push_back(ItemToJson(item));
    return json;
}

ScreenView ScreenView::FromJson(const Json& json) {
    ScreenView view{json.at("scene"), json.at("popups")};
    for (const Json& item : json.at("items")) view.items.push_back(ItemFromJson(item));
    return view;
}

}  // namespace zorvan
