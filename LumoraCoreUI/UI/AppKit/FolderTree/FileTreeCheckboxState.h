#pragma once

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

} // namespace Lumora
