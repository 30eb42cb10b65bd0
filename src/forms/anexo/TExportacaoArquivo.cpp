#include "forms/anexo/TExportacaoArquivo.h"

#include "model/TArquivo.h"
#include "util/EGravacaoArquivo.h"
#include "util/TDialogos.h"

#include <QApplication>
#include <QCursor>

void TExportacaoArquivo::exportar(TArquivo& arquivo, QWidget* pai)
{
    const QString caminho = TDialogos::salvarArquivo("Eportando Arquivo", arquivo.NomeArquivo(), QString(),
                                                     QString(), pai);
    if (caminho.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        arquivo.exportar(caminho);
        QApplication::restoreOverrideCursor();
    } catch (const EGravacaoArquivo& erro) {
        QApplication::restoreOverrideCursor();
        TDialogos::mensagem(QString::fromStdString(erro.what()), pai);
    }
}
