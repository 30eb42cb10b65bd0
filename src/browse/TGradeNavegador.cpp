#include "browse/TGradeNavegador.h"

#include "browse/TGradeHtml.h"
#include "browse/TIdentificador.h"
#include "db/TConsulta.h"

#include <QCoreApplication>

namespace {
// Intervalo em que a janela volta a atender durante uma listagem longa.
constexpr int kMsEntreEventos = 25;
}

QString TGradeNavegador::idDaLinha(const TGradeHtml& grade, int linha)
{
    const auto* identificador = grade.objetoLinha<TIdentificador>(linha);
    return identificador ? identificador->Identificador() : QString();
}

void TGradeNavegador::selecionarIdentificador(TGradeHtml& grade, const QString& id)
{
    for (int linha = 0; !id.isEmpty() && linha < grade.rowCount(); ++linha)
        if (idDaLinha(grade, linha) == id) {
            grade.selecionarLinha(linha);
            return;
        }
}

QString TGradeNavegador::textoSemDados()
{
    return QStringLiteral("<p align=\"center\"><font size=\"14\">Não <b>há</b> dados para serem  exibidos!</font></p>");
}

void TGradeNavegador::mostrarSemDados(TGradeHtml& grade)
{
    const int linha = grade.adicionarLinha();
    grade.setAlturaLinha(linha, 30);
    grade.setCelula(linha, 0, textoSemDados());
    grade.mesclar(linha, 0, grade.columnCount());
}

int TGradeNavegador::preencher(TGradeHtml& grade, TConsulta& q,
                               const std::function<void(const TConsulta&)>& adicionar)
{
    TGradeHtml::Lote lote(grade);
    grade.limpar();
    int registros = 0;
    Respiro respiro;
    for (; !q.eof(); q.proximo()) {
        adicionar(q);
        ++registros;
        respiro.talvez();
    }
    if (registros == 0)
        mostrarSemDados(grade);
    return registros;
}

void TGradeNavegador::larguras(TGradeHtml& grade, std::initializer_list<int> porcentagens)
{
    const int largura = grade.viewport()->width();
    int coluna = 0;
    for (const int porcentagem : porcentagens)
        grade.setColumnWidth(coluna++, largura * porcentagem / 100);
}

// Numa passada só: equivale a trocar "&" primeiro e depois "<", ">" e aspas.
QString TGradeNavegador::escapar(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            resultado += QLatin1String("&amp;");
            break;
        case '<':
            resultado += QLatin1String("&lt;");
            break;
        case '>':
            resultado += QLatin1String("&gt;");
            break;
        case '"':
            resultado += QLatin1String("&quot;");
            break;
        default:
            resultado += c;
        }
    }
    return resultado;
}

void TGradeNavegador::Respiro::talvez()
{
    if (fDesde.elapsed() < kMsEntreEventos)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fDesde.restart();
}
