#pragma once

#include <QString>
#include <QTextDocument>

namespace TestSupport {

// What a person reads of a tool tip or an automatic-format label: Qt takes a text that looks like
// markup as rich text.
inline QString shownText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace TestSupport
