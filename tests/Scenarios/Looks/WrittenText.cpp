/*
 * Finds the localization key behind texts that do not follow a change of language by themselves,
 * so that they can be written anew. A text on the screen is compared with the current
 * translations, allowing for filled-in values, capitals, a leading tag or number and a trailing
 * numeral. Rewrite then puts the parts together again in the new language.
 */
#include "Scenarios/Looks/WrittenText.h"

#include <optional>

#include "Engine/UI/Inspection.h"
#include "ZorvanPlugins/VantuLocalization/Capitals.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"

namespace zorvan {
namespace {

/// What stands for "#1#", "#2#", ... when `text` is `pattern` filled in.
std::optional<std::vector<std::string>> ValuesIn(std::string_view text, std::string_view pattern) {
    // At even indexes stand the fixed parts, at odd ones the placeholder numbers. "Win #1# coins"
    // splits into "Win ", "1" and " coins", so "Win 5 coins" yields "5".
    const std::vector<std::string> pieces = Split(pattern, '#');
    if (!text.starts_with(pieces[0])) return std::nullopt;
    text.remove_prefix(pieces[0].size());
    std::vector<std::string> values;
    for (std::size_t index = 2; index < pieces.size(); index += 2) {
        // A pattern that ends in a placeholder has an empty last piece, and its value takes the
        // rest of the text.
        const std::size_t end = pieces[index].empty() ? text.size() : text.find(pieces[index]);
        if (end == text.npos) return std::nullopt;
        values.emplace_back(text.substr(0, end));
        text.remove_prefix(end + pieces[index].size());
    }
    return text.empty() ? std::optional(values) : std::nullopt;
}

std::optional<WrittenText> TraceBack(Text& text, std::size_t first, std::size_t end) {
    const std::string& whole = text.GetText();
    const std::string words = whole.substr(first, end - first);
    for (const std::string& key : Localization::GetAllKeys()) {
        const std::string pattern = Localization::Translate(key);
        const auto values = ValuesIn(words, pattern);
        if (!values && words != InCapitals(pattern)) continue;
        return WrittenText{
            text, key, values.value_or(std::vector<std::string>()), whole.substr(0, first), whole.substr(end), !values};
    }
    return std::nullopt;
}

std::optional<WrittenText> TraceBack(Text& text) {
    const std::string& whole = text.GetText();
    // A leading tag or number stays out of the comparison: for "3 coins" it starts at "coins". A
    // text of digits and spaces alone has nothing to translate.
    const std::size_t first = whole.starts_with('<') ? whole.find('>') + 1 : whole.find_first_not_of("0123456789 ");
    if (first == whole.npos) return std::nullopt;
    const auto written = TraceBack(text, first, whole.size());
    if (written) return written;
    auto numbered = TraceBack(text, first, whole.find_last_not_of("0123456789IV ") + 1);
    const std::string numeral = numbered ? std::string(Trim(numbered->after)) : "";
    // The numeral may have a key of its own, which is then translated along with the text.
    for (const std::string& key : numeral.empty() ? std::vector<std::string>() : Localization::GetAllKeys()) {
        if (Localization::Translate(key) == numeral) numbered->afterKey = key;
    }
    return numbered;
}

}  // namespace

std::vector<WrittenText> WrittenText::OnScreen() {
    std::vector<WrittenText> all;
    for (const InspectedItem& item : Inspect()) {
        Text* text = item.object->Get<Text>();
        const auto* follower = dynamic_cast<LocalizationText*>(text);
        if (!text || text->Style().literal || (follower && !follower->Key.empty())) continue;
        if (const auto written = TraceBack(*text)) all.push_back(*written);
    }
    return all;
}

void WrittenText::Rewrite() const {
    const std::string words = Localization::Translate(key, values);
    // The key stands for the numeral without its space, so that is put back.
    const std::string last = afterKey.empty() ? after : " " + Localization::Translate(afterKey);
    if (text) text->SetText(before + (inCapitals ? InCapitals(words) : words) + last);
}

}  // namespace zorvan
