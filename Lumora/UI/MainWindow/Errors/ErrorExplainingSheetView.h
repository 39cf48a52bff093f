#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetDialog.h"

#include <QList>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace Platform {
class URLOpening;
}

namespace Lumora {

class StyledTextLabel;

// The sheet that explains a synchronisation folder error: a title, a line under it, one box per
// possible cause (its title and its remedy, whose links go to the opener the sheet is given), and
// Close beside one main action. It holds no logic: Close only closes, the main button only runs
// its handler, which decides whether the sheet closes.
class ErrorExplainingSheetView : public SheetDialog {
    Q_OBJECT

public:
    struct Explanation {
        int id = 0;
        QString title;
        StyledText description;
    };

    struct Action {
        QString title;
        // The object name of the button: its title's key.
        QString objectName;
        std::function<void()> handler;
    };

    ErrorExplainingSheetView(const QString &objectName, const QString &title, const QString &description,
                             const QList<Explanation> &explanations, Action mainAction,
                             std::shared_ptr<Platform::URLOpening> linkOpener, const LumoraLocalizable &texts,
                             QWidget *parent);

    // The remedy of the cause with this id, or none.
    StyledTextLabel *remedyLabel(int id) const;

protected:
    // Under the causes, inside the scrolling content.
    QVBoxLayout *contentColumn() const { return m_content; }

private:
    QVBoxLayout *m_content;
    QList<std::pair<int, StyledTextLabel *>> m_remedies;
};

} // namespace Lumora
