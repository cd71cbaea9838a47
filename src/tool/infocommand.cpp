#include "tool/infocommand.h"

#include <map>
#include <sstream>

#include "edit/placement.h"
#include "platform/ioerror.h"
#include "stage/difficulty.h"
#include "stage/namerestreader.h"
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

// The name's bytes as read, then, when the whole name is asked for, the rest from its file; what
// keeps the rest from being read is given back, and the name shown ends there.
std::string showName(const LoadedStage& stage, bool whole,
                     const std::function<void(std::string_view)>& piece) {
    std::string problem;
    showAuthorNamePieces(
        [&](const std::function<void(std::string_view)>& more) {
            more(*stage.authorName);
            if (!whole || !stage.authorNameRest) return;
            try {
                NameRestReader(*stage.authorNameRest)
                    .read([&](std::span<const std::uint8_t> bytes) {
                        more({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
                    });
            } catch (const IoError& error) {
                problem = error.english();
            }
        },
        piece);
    return problem;
}

// False when the name could not be read whole.
bool writeJson(std::ostream& out, std::ostream& err, const std::string& path,
               const LoadedStage& stage, bool wholeName, const PlacementCounts& counts,
               const std::vector<UnpickableCode>& codes) {
    JsonLine line;
    line.add("file", path)
        .add("layout", layoutName(stage.layout))
        .add("difficulty", kDifficultyNames[stage.difficulty])
        .add("centring", stage.centred);
    std::string problem;
    if (stage.authorName) {
        // Written out as it is shown, a piece at a time, so that no name is held whole.
        line.addPieces("author", out, [&](const std::function<void(std::string_view)>& piece) {
            problem = showName(stage, wholeName, piece);
        });
        line.addRaw("author_length", std::to_string(stage.authorNameLength));
    } else {
        line.addNull("author").addNull("author_length");
    }
    if (!problem.empty()) {
        reportFailure(err, path, problem);
        line.add("error", problem);
    }
    line.add("entrances", counts.entrances)
        .add("exits", counts.exits)
        .add("keys", counts.keys)
        .addRaw("unpickable", unpickableJson(codes));
    out << line.text() << '\n';
    return problem.empty();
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

int showStageInfo(const std::vector<std::string>& paths, const InfoOptions& options,
                  std::ostream& out, std::ostream& err) {
    bool namesRead = true;
    const bool allRead = readPack(
        paths, options.json, options.json ? kJsonNameBytes : kShortNameBytes, out, err,
        [&](std::ostream& fileOut, const std::string& path, const LoadedStage& stage) {
            const PlacementCounts counts = countPlacements(stage.cells);
            const std::vector<UnpickableCode> codes = unpickableCodes(stage.cells);
            if (options.json) {
                namesRead &= writeJson(fileOut, err, path, stage, options.wholeName, counts, codes);
            } else {
                writeText(fileOut, path, stage, counts, codes);
            }
        });
    return allRead && namesRead ? kExitAllHold : kExitFailed;
}

}  // namespace quorl
