#include "support/EnglishTexts.h"

namespace LumoraTest {

// Out of line so the lookup's services are built by code compiled once.
EnglishTexts::EnglishTexts() = default;

} // namespace LumoraTest
