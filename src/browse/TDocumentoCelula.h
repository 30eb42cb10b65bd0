#pragma once
#include <QFont>
#include <QString>
#include <QTextDocument>
#include <memory>

// O documento de texto de uma célula da grade HTML: o mesmo para pintar e
// para medir, para que a altura medida seja a altura pintada.
namespace TDocumentoCelula {

std::unique_ptr<QTextDocument> novo(const QString& html, const QFont& fonte, Qt::Alignment alinhamento);

}
