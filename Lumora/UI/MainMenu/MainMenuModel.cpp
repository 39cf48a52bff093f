#include "Lumora/UI/MainMenu/MainMenuModel.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {

// The shortcuts a Linux desktop's programs use, not letter-for-letter copies of another system's:
// Ctrl where that one has Command, full screen on F11, paste as plain text on Ctrl+Shift+V,
// Delete on the Delete key. Show Toolbar has none: Ctrl+Alt+T opens a terminal on many desktops.
MainMenuEntry menuItem(QString title, MainMenuAction action, QKeySequence shortcut = {})
{
    return MainMenuEntry{std::move(title), action, std::move(shortcut)};
}

MainMenuEntry menuSeparator()
{
    return MainMenuEntry{};
}

} // namespace

QString MainMenuModel::applicationName(const QVariant &configuredName)
{
    if (configuredName.typeId() == QMetaType::QString && !configuredName.toString().isEmpty())
        return configuredName.toString();
    return QStringLiteral("Lumora");
}

std::vector<MainMenuSection> MainMenuModel::sections(const LumoraLocalizable &texts, const QString &applicationName)
{
    using A = MainMenuAction;
    // Hide, Hide Others, Show All and Services are left out: the Linux desktops have no
    // application hiding and no services menu. Help is left out too: another system fills it,
    // here it would be an empty menu.
    return {
        {QStringLiteral("Application"),
         {menuItem(texts.menuAbout(applicationName), A::showAboutPanel), menuSeparator(),
          menuItem(texts.menuSettings(), A::openPreferencesWindow, QKeySequence(Qt::CTRL | Qt::Key_Comma)),
          menuSeparator(), menuItem(texts.menuQuit(applicationName), A::quit, QKeySequence(Qt::CTRL | Qt::Key_Q))}},
        {texts.menuFile(), {menuItem(texts.menuCloseWindow(), A::closeWindow, QKeySequence(Qt::CTRL | Qt::Key_W))}},
        {texts.menuEdit(),
         {menuItem(texts.menuCut(), A::cut, QKeySequence(Qt::CTRL | Qt::Key_X)),
          menuItem(texts.menuCopy(), A::copy, QKeySequence(Qt::CTRL | Qt::Key_C)),
          menuItem(texts.menuPaste(), A::paste, QKeySequence(Qt::CTRL | Qt::Key_V)),
          menuItem(texts.menuPasteAndMatchStyle(), A::pasteAsPlainText, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
          menuItem(texts.menuDelete(), A::deleteSelection, QKeySequence(Qt::Key_Delete)),
          menuItem(texts.menuSelectAll(), A::selectAll, QKeySequence(Qt::CTRL | Qt::Key_A)), menuSeparator(),
          menuItem(texts.menuFind(), A::showSearchSheet, QKeySequence(Qt::CTRL | Qt::Key_F))}},
        {texts.menuView(),
         {menuItem(texts.menuShowToolbar(), A::toggleToolbarShown),
          menuItem(texts.menuCustomizeToolbar(), A::customizeToolbar), menuSeparator(),
          menuItem(texts.menuEnterFullScreen(), A::toggleFullScreen, QKeySequence(Qt::Key_F11))}},
        {texts.menuWindow(),
         {menuItem(texts.menuMinimize(), A::minimize, QKeySequence(Qt::CTRL | Qt::Key_M)),
          menuItem(texts.menuZoom(), A::zoom), menuSeparator(),
          menuItem(texts.menuBringAllToFront(), A::bringAllToFront)}},
    };
}

} // namespace Lumora
