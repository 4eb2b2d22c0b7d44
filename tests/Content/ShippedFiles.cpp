/*
 * Finds the repository's files and the string literals in them for the content tests. ShippedFiles
 * lists the files below a folder, LiteralsOf scans one of them line by line, and AppendLiterals
 * joins the two for the public collections. The scan carries no state from one line to the next,
 * so a quote left open ends with its line.
 */
#include "Content/ShippedFiles.h"

#include <filesystem>

#include "Engine/Core/Strings.h"
#include "Platform/Desktop/System/Environment.h"
#include "Support/TempFolder.h"

namespace zorvan {
namespace {

/// Where the string or character that opens at `start` closes; the end of the line when it does not.
std::size_t ClosingQuote(std::string_view line, std::size_t start) {
    // A backslash takes the next character along, so an escaped quote does not close the string.
    // As the last character of a line it steps one place beyond the end, which the min below takes
    // back.
    std::size_t at = start + 1;
    while (at < line.size() && line[at] != line[start]) at += line[at] == '\\' ? 2 : 1;
    return std::min(at, line.size());
}

void AppendLiterals(std::vector<Literal>& literals, const Path& folder, std::string_view extension) {
    for (const Path& file : ShippedFiles(folder, extension))
        std::ranges::move(LiteralsOf(file), std::back_inserter(literals));
}

}  // namespace

std::vector<Path> ShippedFiles(const Path& folder, std::string_view extension) {
    // The build links the repository's assets beside its programs.
    const Path repository = std::filesystem::canonical(platform::ShippedAssetFolders().front()).parent_path();
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(repository / folder)) {
        // The extension is compared with its dot, as in ".json".
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

std::vector<Literal> LiteralsOf(const Path& file) {
    std::vector<Literal> literals;
    int number = 0;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        ++number;
        // Only a "//" outside quotes ends the line, since the scan jumps from an opening quote to
        // its closing one.
        for (std::size_t at = 0; at < line.size() && line.compare(at, 2, "//") != 0; ++at) {
            if (line[at] != '"' && line[at] != '\'') continue;
            // Keeps the opening quote in start and moves at to the closing one. In f("ab") these
            // are 2 and 5, so the text is the 2 characters from 3 on, and what stands before is
            // f(.
            const std::size_t start = std::exchange(at, ClosingQuote(line, at));
            // Characters are skipped whole but not kept; otherwise the quote in '"' would open a
            // string.
            if (line[start] != '"') continue;
            literals.push_back({line.substr(start + 1, at - start - 1), line.substr(0, start),
                                fmt::format("{}:{}", file.string(), number)});
        }
    }
    return literals;
}

std::vector<Literal> SourceLiterals() {
    std::vector<Literal> literals;
    AppendLiterals(literals, "src", ".h");
    AppendLiterals(literals, "src", ".cpp");
    std::erase_if(literals, [](const Literal& literal) { return literal.before.starts_with("#include"); });
    return literals;
}

std::vector<Literal> ShippedLiterals() {
    std::vector<Literal> literals = SourceLiterals();
    AppendLiterals(literals, "assets", ".json");
    return literals;
}

}  // namespace zorvan
