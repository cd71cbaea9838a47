#include "tool/infocommand.h"

#include <map>
#include <sstream>

#include "edit/placement.h"
#include "stage/difficulty.h"
#include "stage/partcodes.h"
#include "tool/authorname.h"
#include "tool/exitstatus.h"
#include "tool/jsonline.h"
#include "tool/packreader.h"
#include "tool/terminaltext.h"

namespace quorl {
namespace {

const char* layoutName(StageLayout layout) {
    switch (layout) {
        case StageLayout::current:
            return "current";
        case StageLayout::legacy247:
            return "legacy 247";
        case StageLayout::legacy266:
            return "legacy 266";
        case StageLayout::legacy280:
            return "legacy 280";
    }
    return "?";
}

std::string unpickableText(const std::vector<UnpickableCode>& codes) {
    if (codes.empty()) return "none";
    std::ostringstream text;
    const char* separator = "";
    for (const UnpickableCode& code : codes) {
        text << separator << code.code << " at";
        separator = "; ";
        for (const auto& [column, row] : code.cells) text << " (" << column << ',' << row << ')';
    }
    return text.str();
}

std::string unpickableJson(const std::vector<UnpickableCode>& codes) {
    std::ostringstream json;
    json << '[';
    const char* separator = "";
    for (const UnpickableCode& code : codes) {
        std::ostringstream cells;
        cells << '[';
        const char* cellSeparator = "";
        for (const auto& [column, row] : code.cells) {
            cells << cellSeparator << '[' << column << ',' << row << ']';
            cellSeparator = ",";
        }
        cells << ']';
        json << separator << JsonLine().add("code", code.code).addRaw("cells", cells.str()).text();
        separator = ",";
    }
    json << ']';
    return json.str();
}

void writeText(std::ostream& out, const std::string& path, const LoadedStage& stage,
               const PlacementCounts& counts, const std::vector<UnpickableCode>& codes) {
    out << terminalText(path) << '\n';
    out << "  layout: " << layoutName(stage.layout) << '\n';
    out << "  difficulty: " << kDifficultyNames[stage.difficulty] << '\n';
    out << "  centring: "
        << (!stage.centred   ? "not stored"
            : *stage.centred ? "on"
                             : "off")
        << '\n';
    out << "  author: "
        << (stage.authorName ? shortenedAuthorName(*stage.authorName, stage.authorNameLength)
                             : "not stored")
        << '\n';
    out << "  entrances: " << counts.entrances << '\n';
    out << "  exits and exit walls: " << counts.exits << '\n';
    out << "  keys and key walls: " << counts.keys << '\n';
    out << "  codes outside the pickable parts: " << unpickableText(codes) << '\n';
}

void writeJson(std::ostream& out, const std::string& path, const LoadedStage& stage,
               const PlacementCounts& counts, const std::vector<UnpickableCode>& codes) {
    JsonLine line;
    line.add("file", path)
        .add("layout", layoutName(stage.layout))
        .add("difficulty", kDifficultyNames[stage.difficulty])
        .add("centring", stage.centred);
    if (stage.authorName) {
        // The whole name, however long: it goes out as it is shown, never held a second time.
        line.addPieces("author", out, [&](const std::function<void(std::string_view)>& piece) {
            showAuthorName(*stage.authorName, piece);
        });
    } else {
        line.addNull("author");
    }
    line.add("entrances", counts.entrances)
        .add("exits", counts.exits)
        .add("keys", counts.keys)
        .addRaw("unpickable", unpickableJson(codes));
    out << line.text() << '\n';
}

}  // namespace

std::vector<UnpickableCode> unpickableCodes(const CellGrid& cells) {
    std::map<int, std::vector<std::pair<int, int>>> byCode;
    for (int column = kMinColumn; column <= kMaxColumn; ++column) {
        for (int row = kMinRow; row <= kMaxRow; ++row) {
            const int code = cells.at(column, row);
            if (!isPickable(code)) byCode[code].emplace_back(column, row);
        }
    }
    std::vector<UnpickableCode> codes;
    for (auto& [code, where] : byCode) codes.push_back({code, std::move(where)});
    return codes;
}

int showStageInfo(const std::vector<std::string>& paths, bool json, std::ostream& out,
                  std::ostream& err) {
    const bool allRead =
        // Text shows a long name's beginning only; JSON gives every byte.
        readPack(paths, json, json ? kWholeAuthorName : kShortNameBytes, out, err,
                 [&](std::ostream& fileOut, const std::string& path, const LoadedStage& stage) {
                     const PlacementCounts counts = countPlacements(stage.cells);
                     const std::vector<UnpickableCode> codes = unpickableCodes(stage.cells);
                     if (json) {
                         writeJson(fileOut, path, stage, counts, codes);
                     } else {
                         writeText(fileOut, path, stage, counts, codes);
                     }
                 });
    return allRead ? kExitAllHold : kExitFailed;
}

}  // namespace quorl
