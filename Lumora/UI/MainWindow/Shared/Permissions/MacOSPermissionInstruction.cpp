/*
 * Turns the steps for granting a macOS permission into styled sentences. permissionInstructions
 * gives the ordered steps of a permission, partsOf picks a step's localised sentence with the
 * words to stand out, and attributedString finds those words in the sentence and cuts it into
 * plain, emphasised and linked pieces. The words are located by searching, so each must appear
 * literally in its translated sentence to be styled. No state is kept: the texts and the
 * platform's features are passed in where they are needed.
 */
#include "Lumora/UI/MainWindow/Shared/Permissions/MacOSPermissionInstruction.h"

#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Workspace/DesktopURLOpener.h"

#include <algorithm>
#include <vector>

namespace Lumora {

namespace {

constexpr int kNewExtensionsPageVersion = 15;
constexpr int kSwappedExtensionsWordsVersion = 26;

// Three wordings by major version: 14 takes the legacy texts, 15 to 25 the newer ones, and 26
// onwards the newer ones with the two highlighted parts exchanged. The address is chosen from the
// version separately, before the wording.
MacOSPermissionInstructionParts securityExtensionsParts(const LumoraLocalizable &texts, int version)
{
    MacOSPermissionInstructionParts parts;
    parts.linkURL = SystemPreferencesURL::endpointSecurityExtension(version);
    if (version < kNewExtensionsPageVersion) {
        parts.value = texts.instructionOpenSecurityExtensionsLegacy();
        parts.argument = texts.instructionOpenSecurityExtensionsArgumentLegacy();
        parts.link = texts.instructionOpenSecurityExtensionsLinkLegacy();
        return parts;
    }
    parts.value = texts.instructionOpenSecurityExtensions();
    const QString argument = texts.instructionOpenSecurityExtensionsArgument();
    const QString link = texts.instructionOpenSecurityExtensionsLink();
    // From 26 the sentence stays the same but its roles switch: the words that were emphasised
    // become the link, and the former link words are emphasised.
    const bool swapped = version >= kSwappedExtensionsWordsVersion;
    parts.argument = swapped ? link : argument;
    parts.link = swapped ? argument : link;
    return parts;
}

// A run of the line that stands out.
struct Highlight {
    // Counted in QString's UTF-16 units, as indexOf and mid do, not in visible characters.
    qsizetype start;
    qsizetype length;
    std::optional<QUrl> url; // none: emphasised
};

// Finds the first occurrence, matching case. Words absent from the sentence give none, so a
// mismatched translation still shows its whole sentence, just without that highlight.
std::optional<Highlight> highlightOf(const QString &line, const std::optional<QString> &part, std::optional<QUrl> url)
{
    // An empty part has to be stopped here: indexOf finds an empty string at 0, which would yield
    // a run of no length.
    if (!part || part->isEmpty())
        return std::nullopt;
    const qsizetype at = line.indexOf(*part);
    if (at < 0)
        return std::nullopt;
    return Highlight{at, part->size(), std::move(url)};
}

} // namespace

MacOSPermissionInstructionParts partsOf(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts,
                                        const PlatformFeatures &features)
{
    // The braced values follow the field order: sentence, emphasised words, link words, link
    // address, then hint. A new step must keep that order, since several fields share a type and a
    // swap would compile.
    switch (instruction) {
    case MacOSPermissionInstruction::openSystemSettings:
        // The link words go in the emphasised place: this step has no address to open.
        return {texts.instructionOpenSystemSettings(), texts.instructionOpenSystemSettingsLink(), std::nullopt,
                std::nullopt, std::nullopt};
    case MacOSPermissionInstruction::openSecurityExtensions:
        return securityExtensionsParts(texts, features.macOSMajorVersion());
    case MacOSPermissionInstruction::enableLumora:
        return {texts.instructionEnableLumora(), texts.instructionEnableLumoraArgument(), std::nullopt, std::nullopt,
                texts.instructionEnableLumoraHint()};
    case MacOSPermissionInstruction::openPrivacySecurity:
        return {texts.instructionOpenPrivacySecurity(), texts.instructionOpenPrivacySecurityArgument(),
                texts.instructionOpenPrivacySecurityLink(), SystemPreferencesURL::fullDiskAccess(), std::nullopt};
    case MacOSPermissionInstruction::enableFullDiskAccess:
        return {texts.instructionFullDisk(), std::nullopt, std::nullopt, std::nullopt, texts.instructionFullDiskHint()};
    case MacOSPermissionInstruction::openLoginItems:
        return {texts.instructionOpenLoginItems(), std::nullopt, texts.instructionOpenLoginItemsLink(),
                SystemPreferencesURL::loginItems(), std::nullopt};
    case MacOSPermissionInstruction::enableBackgroundActivity:
        return {texts.instructionEnableBackgroundActivity(), texts.instructionEnableBackgroundActivityArgument(),
                std::nullopt, std::nullopt, std::nullopt};
    }
    // Reached just for a value outside the enumerators above; the result is empty parts, hence an
    // empty line.
    return {};
}

StyledText attributedString(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts,
                            const PlatformFeatures &features)
{
    const MacOSPermissionInstructionParts parts = partsOf(instruction, texts, features);
    const QString &line = parts.value;
    std::vector<Highlight> runs;
    if (auto argument = highlightOf(line, parts.argument, std::nullopt))
        runs.push_back(*argument);
    // A settings pane of another system has nothing to open here: its words stay plain rather
    // than become a link that does nothing.
    if (parts.linkURL && Platform::urlKindOf(*parts.linkURL) != Platform::URLKind::systemSettings) {
        if (auto link = highlightOf(line, parts.link, parts.linkURL)) {
            // Where the two overlap the link is set last and wins.
            std::erase_if(runs, [&link](const Highlight &run) {
                // Treats runs as half-open ranges. An argument over 5 to 15 and a link over 12 to
                // 20 overlap, as 5 < 20 and 12 < 15, so the argument is dropped. An argument over
                // 5 to 12 merely touches the link, as 12 < 12 fails, and stays.
                return run.start < link->start + link->length && link->start < run.start + run.length;
            });
            runs.push_back(*link);
        }
    }
    // A translation may put the link before the argument, while the loop below cuts from left to
    // right and needs ascending, separate runs.
    std::sort(runs.begin(), runs.end(), [](const Highlight &a, const Highlight &b) { return a.start < b.start; });

    StyledText styled;
    qsizetype at = 0;
    for (const Highlight &run : runs) {
        // With a single run at 5 of length 7, this adds characters 0 to 4 as plain text, the next
        // 7 are styled, and at becomes 12 for whatever follows.
        styled.text(line.mid(at, run.start - at));
        const QString words = line.mid(run.start, run.length);
        if (run.url)
            styled.link(words, *run.url);
        else
            styled.emphasis(words);
        at = run.start + run.length;
    }
    // Adds the text after the last run, or the whole sentence when nothing was highlighted.
    return styled.text(line.mid(at));
}

QString permissionTitle(MacOSPermission permission, const LumoraLocalizable &texts)
{
    return permission == MacOSPermission::fullDiskAccess ? texts.onboardingAuthorizationFullDiskTitle()
                                                         : texts.onboardingAuthorizationExtensionTitle();
}

QString permissionDescription(MacOSPermission permission, const LumoraLocalizable &texts)
{
    return permission == MacOSPermission::fullDiskAccess ? texts.onboardingAuthorizationFullDiskDescription()
                                                         : texts.onboardingAuthorizationExtensionDescription();
}

// The order is the order in which the user carries out the steps: open the settings page first,
// then enable the app there.
QList<MacOSPermissionInstruction> permissionInstructions(MacOSPermission permission)
{
    if (permission == MacOSPermission::fullDiskAccess)
        return {MacOSPermissionInstruction::openPrivacySecurity, MacOSPermissionInstruction::enableFullDiskAccess};
    return {MacOSPermissionInstruction::openSecurityExtensions, MacOSPermissionInstruction::enableLumora};
}

qsizetype majorCellIndex(MacOSPermission permission)
{
    // The index of the last step, worked out from the list so that it follows if steps are added;
    // with two steps it is 1.
    return permissionInstructions(permission).size() - 1;
}

} // namespace Lumora
