#pragma once

#include "platform/ui/control.h"

namespace nb {

/// A text that code or scripts change or click. A fixed text stands in the layout as it is.
class Label : public Control {
public:
    Label(Container& parent, const QString& name, const QString& caption = {});

    QString caption() const override { return caption_; }
    void setCaption(const QString& caption) override;
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap = true);
    /// Wraps a text over at most `lines` lines and ends what is left with "…", instead of widening or
    /// heightening the window to fit it. The tooltip then shows the whole text.
    void setElided(int lines = 1);
    /// Keeps the width of its text up to `digits` figures, as a plain label does, and ends a longer
    /// text on one line with "…", for a name that a user gave beside other controls.
    void setElidedAt(int digits);
    /// Keeps the width of the caption that it has now, and ends a longer one that it is given later
    /// on one line with "…", for a caption that takes what a user drops on it.
    void keepWidthOfCaption();
    /// Small and grey, for hints and units.
    void setQuiet();
    /// Bold and larger.
    void setHeading();
    /// In a label of fixed width, makes the figures as large as they can be, up to their present
    /// size, while the widest text that the label will show, such as "123456789", still fits whole.
    void fitFiguresTo(const QString& widest);
    /// Right-aligned on a tinted plate with room for `digits`, for a computed value.
    void setReadout(int digits = 12);

protected:
    QString clippedCaption() const override;

private:
    QString caption_;
};

} // namespace nb
