#pragma once

namespace Lumora {

// What one log-upload status means for the upload the support sheet follows.
enum class LogUploadStatusEffect { ignore, inProgress, completed, failed, cancelled, reset };

} // namespace Lumora
