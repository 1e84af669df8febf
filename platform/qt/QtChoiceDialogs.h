#pragma once

#include "platform/ChoiceDialogs.h"

class QWidget;

namespace tukan {

// The colour and font dialogs through QColorDialog and QFontDialog, over `parent`.
class QtChoiceDialogs : public ChoiceDialogs {
public:
    explicit QtChoiceDialogs(QWidget* parent) : parent_(parent) {}

    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
    // Printer fonts are the installed scalable families: what a printer draws
    // with on this platform.
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontKind kind) override;

private:
    QWidget* parent_;
};

} // namespace tukan
