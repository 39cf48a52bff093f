/*
 * Builds sample users, drives, synchronisations, nodes and errors from fixed values, apart from
 * dates taken from the clock. Except for the blocking error, each sample is a function-local
 * static: the first caller makes it and later callers get a reference to the same object.
 * Composite samples call the getters of their parts, which builds those first. These calls run one
 * way, from contexts down to plain values, and must never form a loop, since a static that needs
 * itself while being made is undefined behaviour.
 */
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"

#include "LumoraResources/Assets/ResourceBundle.h"

#include <QDateTime>

namespace Lumora {

namespace {

// The full name contains the first name, and the first name also goes into drive names, so change
// them together.
const QString kFullName = QStringLiteral("Jane Doe");
const QString kFirstName = QStringLiteral("Jane");
const QString kEmail = QStringLiteral("jane.doe@lumora.example");
const QString kAvatarName = QStringLiteral("previewUserAvatar");

// Names this library's own resources, never the application's.
class PreviewBundle {
public:
    static const ResourceBundle &bundle()
    {
        // Made on first request, not when the program starts.
        static const ResourceBundle resources(QStringLiteral(":/LumoraCoreUI/Previews"));
        return resources;
    }
};

// Fills in what the sample nodes share, so that each one states only its differences. The id also
// supplies the second argument as decimal text: 1 gives "1".
UISynchroNode node(qint32 id, UINodeType type, const QString &path, UISynchroDirection direction,
                   UISynchroFileStatus status, qint64 size, qint64 progress, QDateTime syncDate)
{
    return UISynchroNode(id, QString::number(id), type, QUrl::fromLocalFile(path), std::nullopt, direction, status,
                         UISynchroFileInstruction::update, size, progress, std::move(syncDate));
}

} // namespace

const QIcon &PreviewHelper::userImage()
{
    // The lambda runs once, on the first call. It checks for the picture first because a QIcon
    // made from a path without a file reports no error and merely shows nothing; qFatal ends the
    // program instead.
    static const QIcon image = [] {
        const ResourceBundle &bundle = PreviewBundle::bundle();
        // Packaging fault: the sample picture ships with the library.
        if (!bundle.containsImage(kAvatarName))
            qFatal("Unable to load the preview image named %s.", qPrintable(kAvatarName));
        return QIcon(bundle.imagePath(kAvatarName));
    }();
    return image;
}

const UIUser &PreviewHelper::user()
{
    static const UIUser sample(95014, 95014, kFullName, kFirstName, kEmail, std::nullopt, false);
    return sample;
}

const UIAccount &PreviewHelper::account()
{
    // Takes its name from the sample user, so a screen showing both stays consistent.
    static const UIAccount sample(1, user().name);
    return sample;
}

const UIDrive &PreviewHelper::drive1()
{
    static const UIDrive sample(1, 1, kFirstName + QStringLiteral(" Drive"), true, UIHexColor(0, 0, 255));
    return sample;
}

const UIDrive &PreviewHelper::drive2()
{
    static const UIDrive sample(2, 2, QStringLiteral("Drive Pro Max"), true, UIHexColor(255, 0, 0));
    return sample;
}

const UIDriveContext &PreviewHelper::driveContext1()
{
    static const UIDriveContext sample(drive1(), account());
    return sample;
}

const UIAvailableDrive &PreviewHelper::availableDrive1()
{
    // Repeats the name and the blue of drive1; change both together to keep them alike.
    static const UIAvailableDrive sample(1, 1, user().name, kFirstName + QStringLiteral(" Drive"),
                                         UIHexColor(0, 0, 255));
    return sample;
}

const UIAvailableDrive &PreviewHelper::availableDrive2()
{
    static const UIAvailableDrive sample(2, 1, user().name, QStringLiteral("Drive Pro Max"), UIHexColor(255, 0, 0));
    return sample;
}

const UISynchro &PreviewHelper::synchro()
{
    // The tilde stays as written: a sample path, not a place on this computer.
    static const UISynchro sample(0, 0, QUrl::fromLocalFile(QStringLiteral("~/Lumora")), QStringLiteral("12"), true,
                                  true);
    return sample;
}

const UISynchroContext &PreviewHelper::synchroContext()
{
    static const UISynchroContext sample(synchro(), drive1(), account(), user(), std::nullopt);
    return sample;
}

const UISynchroNode &PreviewHelper::synchroNode1()
{
    // The date is the moment of first use and is then kept, so the node grows older while the
    // program runs.
    static const UISynchroNode sample =
        node(1, UINodeType::file, QStringLiteral("/Documents/Report.pdf"), UISynchroDirection::up,
             UISynchroFileStatus::syncing, 7000000, 99, QDateTime::currentDateTime());
    return sample;
}

const UISynchroNode &PreviewHelper::synchroNode2()
{
    // Dated 3600 seconds before first use, so a relative text starts out at one hour.
    static const UISynchroNode sample =
        node(2, UINodeType::directory, QStringLiteral("/Photos/Vacation 2024"), UISynchroDirection::down,
             UISynchroFileStatus::done, 12000000, 1, QDateTime::currentDateTime().addSecs(-3600));
    return sample;
}

const UISynchroNode &PreviewHelper::synchroNode3()
{
    // With the other two nodes, this covers the syncing, done and error statuses.
    static const UISynchroNode sample =
        node(3, UINodeType::file, QStringLiteral("/Presentation.pptx"), UISynchroDirection::up,
             UISynchroFileStatus::error, 300000, 10, QDateTime::currentDateTime().addSecs(-3600));
    return sample;
}

const UISynchroNodeContext &PreviewHelper::synchroNodeContext()
{
    static const UISynchroNodeContext sample(user(), account(), drive1(), synchro(), synchroNode1());
    return sample;
}

const UISynchroNodeContext &PreviewHelper::synchroNodeContext2()
{
    // Differs from synchroNodeContext in the node alone, so rows made from both belong to the same
    // drive and synchronisation.
    static const UISynchroNodeContext sample(user(), account(), drive1(), synchro(), synchroNode2());
    return sample;
}

const SynchroError &PreviewHelper::synchroError()
{
    // Kind, exit code and exit cause are all unknown, so the sample stands for no particular
    // failure.
    static const SynchroError sample(
        SynchroErrorKind::unknown,
        SynchroErrorMetadata(0, 0, QDateTime::currentDateTime(), QStringLiteral("/this/is/a/lovely/path.jpg"),
                             QStringLiteral("/the/vision/pro/is/great.pdf"), NodeType::file,
                             ErrorNodeID(std::nullopt, std::nullopt), true, LMC::ErrorLevel::Node,
                             LMC::ExitCode::Unknown, LMC::ExitCause::Unknown));
    return sample;
}

const VersionInfo &PreviewHelper::versionInfo()
{
    // C++ requires designators in the order in which the members are declared, so reordering
    // VersionInfo breaks this initialiser.
    static const VersionInfo sample{.channel = LMC::DistributionChannel{2},
                                    .tag = QStringLiteral("3.8.4"),
                                    .buildVersion = 2,
                                    .minOsVersion = QStringLiteral("26")};
    return sample;
}

UIBlockingError PreviewHelper::blockingErrorFor(BlockingSynchroError syncError, const LumoraLocalizable &texts)
{
    // Not a static, because that would freeze the error and texts of the first call.
    return UIBlockingError(drive1(), synchro(), syncError, texts);
}

} // namespace Lumora
