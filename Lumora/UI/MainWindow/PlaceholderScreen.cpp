#include "Lumora/UI/MainWindow/PlaceholderScreen.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace Lumora {

namespace {

QString placeholderText(const WindowRoute &route)
{
    switch (route.kind()) {
    case WindowRoute::Kind::preloading:
        // Preloading is the one kind whose text also depends on the error flag, which is read
        // once, when the page is built.
        return route.isShowingError() ? QObject::tr("Unable to reach the synchronisation service.")
                                      : QObject::tr("Loading…");
    case WindowRoute::Kind::onboarding:
        return QObject::tr("Welcome");
    case WindowRoute::Kind::mainWindow:
        return QObject::tr("Lumora");
    case WindowRoute::Kind::updateRequired:
        return QObject::tr("An update is required.");
    case WindowRoute::Kind::enableBackgroundActivity:
        return QObject::tr("Allow Lumora to run in the background.");
    }
    // Reached only by a value outside the listed kinds; the switch has no default, so compilers
    // can warn when a new kind is not handled.
    return {};
}

} // namespace

QString PlaceholderScreen::objectName(WindowRoute::Kind kind)
{
    switch (kind) {
    case WindowRoute::Kind::preloading:
        return QStringLiteral("PreloadingViewController");
    case WindowRoute::Kind::onboarding:
        return QStringLiteral("OnboardingViewController");
    case WindowRoute::Kind::mainWindow:
        return QStringLiteral("MainViewController");
    case WindowRoute::Kind::updateRequired:
        return QStringLiteral("UpdateRequiredViewController");
    case WindowRoute::Kind::enableBackgroundActivity:
        return QStringLiteral("EnableBackgroundActivityViewController");
    }
    return {};
}

// The caller owns the page through the returned pointer; label and layout are children of the page
// and are deleted with it. The page does not follow the route afterwards, so a changed route or
// error flag needs a new page.
std::unique_ptr<QWidget> PlaceholderScreen::build(const WindowRoute &route)
{
    auto page = std::make_unique<QWidget>();
    page->setObjectName(objectName(route.kind()));
    auto *layout = new QVBoxLayout(page.get());
    auto *line = new QLabel(placeholderText(route), page.get());
    line->setObjectName(QStringLiteral("PlaceholderLine"));
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
    return page;
}

} // namespace Lumora
