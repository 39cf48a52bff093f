/*
 * Builds two stacked labels, a title and a description, for a user who has no drive. Their
 * differences sit in a local table, and one loop creates, styles and adds them in table order.
 */
#include "Lumora/UI/MainWindow/Onboarding/NoDriveAvailableView.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Lumora {

NoDriveAvailableView::NoDriveAvailableView(const MainWindowScreenServices &services, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NoDriveAvailableView"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kSpacing);
    // Text and font are the whole difference between the labels, so a further line of text needs
    // just one more row here.
    const struct {
        const char *name;
        QString text;
        const QFont &font;
    } labels[] = {
        {"onboardingDriveSelectionNoDriveTitle", services.texts.onboardingDriveSelectionNoDriveTitle(),
         Font::Tokens::headline()},
        {"onboardingDriveSelectionNoDriveDescription", services.texts.onboardingDriveSelectionNoDriveDescription(),
         Font::Tokens::body()},
    };
    for (const auto &entry : labels) {
        auto *label = new QLabel(entry.text, this);
        label->setObjectName(QString::fromLatin1(entry.name));
        // Plain text keeps a translation containing characters such as < from being read as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFont(entry.font);
        services.follow(label, QPalette::WindowText, ColorToken::textSecondary);
        stack->addWidget(label);
    }
}

} // namespace Lumora
