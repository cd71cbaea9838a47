#include "tool/sheetlabels.h"

#include <QHash>
#include <algorithm>

#include "tool/contactsheet.h"

namespace quorl {
namespace {

// A name's forms, from the whole of it (0) through its stem (1) to ever shorter ends of the stem
// after an ellipsis (2 on, the last keeping one character).
class LabelForms {
  public:
    explicit LabelForms(std::string_view name) : mWhole(labelText(name)) {
        const qsizetype dot = mWhole.lastIndexOf(QLatin1Char('.'));
        mStem = dot > 0 ? mWhole.left(dot) : mWhole;
    }

    // The end of one character: the form after as many shortenings as the stem is long.
    int shortest() const { return std::max(1, int(mStem.size())); }

    QString form(int shortening) const {
        if (shortening == 0) return mWhole;
        if (shortening == 1) return mStem;
        qsizetype kept = mStem.size() - (shortening - 1);
        // Never half of a character that takes two.
        if (kept < mStem.size() && mStem.at(mStem.size() - kept).isLowSurrogate()) ++kept;
        return QStringLiteral("…") + mStem.right(kept);
    }

    // The least shortening whose form fits, or the most there is.
    int fitting(const QFontMetrics& metrics, int width) const {
        auto fits = [&](int shortening) {
            return metrics.horizontalAdvance(form(shortening)) <= width;
        };
        if (fits(0)) return 0;
        if (fits(1)) return 1;
        // The ends get narrower as they get shorter: the first that fits, by halves.
        int wide = 1;
        int narrow = shortest();
        if (!fits(narrow)) return narrow;
        while (narrow - wide > 1) {
            const int middle = (wide + narrow) / 2;
            (fits(middle) ? narrow : wide) = middle;
        }
        return narrow;
    }

  private:
    QString mWhole;
    QString mStem;
};

}  // namespace

std::vector<QString> sheetLabels(const std::vector<std::string_view>& names,
                                 const QFontMetrics& metrics, int width) {
    std::vector<LabelForms> forms;
    std::vector<int> shortening;
    std::vector<QString> labels;
    QHash<QString, int> shown;  // how many stages show each label
    for (std::string_view name : names) {
        forms.emplace_back(name);
        shortening.push_back(forms.back().fitting(metrics, width));
        labels.push_back(forms.back().form(shortening.back()));
        ++shown[labels.back()];
    }
    // Every stage whose shortened label another shows too keeps one character more, together,
    // until none is shared but by whole names.
    for (bool lengthened = true; lengthened;) {
        std::vector<std::size_t> shared;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (shortening[i] > 0 && shown.value(labels[i]) > 1) shared.push_back(i);
        }
        for (std::size_t i : shared) {
            --shown[labels[i]];
            labels[i] = forms[i].form(--shortening[i]);
            ++shown[labels[i]];
        }
        lengthened = !shared.empty();
    }
    return labels;
}

}  // namespace quorl
