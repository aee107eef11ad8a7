#pragma once

#include <QLabel>

namespace nb {

/// A small frameless note near the top of the active window. It hides at the next key or click.
class Notice : public QLabel {
public:
    Notice();

    void present(const QString& text);

    /// Whether the key or click that hides the note goes no further.
    void setSwallowsInput(bool swallows) { swallowsInput_ = swallows; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    bool swallowsInput_ = false;
};

} // namespace nb
