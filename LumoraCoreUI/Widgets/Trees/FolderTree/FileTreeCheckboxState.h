#pragma once

#include <QtCore/qnamespace.h>

namespace Lumora {

// What a folder tree checkbox shows.
enum class FileTreeCheckboxState {
    // The folder and everything below it are synchronised.
    checked,
    // The folder is excluded (itself, through an ancestor, or disabled).
    unchecked,
    // The folder is synchronised but something below it is excluded.
    mixed,
};

// The same state as an item view draws it.
inline Qt::CheckState toCheckState(FileTreeCheckboxState state)
{
    switch (state) {
    case FileTreeCheckboxState::checked:
        return Qt::Checked;
    case FileTreeCheckboxState::unchecked:
        return Qt::Unchecked;
    case FileTreeCheckboxState::mixed:
        break;
    }
    return Qt::PartiallyChecked;
}

} // namespace Lumora
