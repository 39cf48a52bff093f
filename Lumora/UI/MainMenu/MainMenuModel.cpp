#include "Lumora/UI/MainMenu/MainMenuModel.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

namespace {

// Command maps to Ctrl, Option+Command to Ctrl+Alt, Control+Command to Ctrl+Meta.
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
    // application hiding and no services menu.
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
          menuItem(texts.menuPasteAndMatchStyle(), A::pasteAsPlainText,
                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V)),
          menuItem(texts.menuDelete(), A::deleteSelection, QKeySequence(Qt::CTRL | Qt::Key_Backspace)),
          menuItem(texts.menuSelectAll(), A::selectAll, QKeySequence(Qt::CTRL | Qt::Key_A)), menuSeparator(),
          menuItem(texts.menuFind(), A::showSearchSheet, QKeySequence(Qt::CTRL | Qt::Key_F))}},
        {texts.menuView(),
         {menuItem(texts.menuShowToolbar(), A::toggleToolbarShown, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)),
          menuItem(texts.menuCustomizeToolbar(), A::customizeToolbar), menuSeparator(),
          menuItem(texts.menuEnterFullScreen(), A::toggleFullScreen, QKeySequence(Qt::CTRL | Qt::META | Qt::Key_F))}},
        {texts.menuWindow(),
         {menuItem(texts.menuMinimize(), A::minimize, QKeySequence(Qt::CTRL | Qt::Key_M)),
          menuItem(texts.menuZoom(), A::zoom), menuSeparator(),
          menuItem(texts.menuBringAllToFront(), A::bringAllToFront)}},
        {texts.menuHelp(), {}},
    };
}

} // namespace Lumora
