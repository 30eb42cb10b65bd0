#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Lê uma planilha .xls com o xlrd do Python, um leitor independente do nosso
// gravador: folhas e células, e o fluxo Workbook tirado do contêiner OLE2 pelo
// próprio xlrd, para conferir os registros.
struct PlanilhaLida {
    QString erro;       // o que o xlrd disse, quando recusou o arquivo
    QStringList folhas;
    // "linha,coluna" → conteúdo, só as não vazias da primeira folha: o texto, ou
    // "número 1500.5 [formato]", ou "data 1980-03-15 00:00 [formato]".
    QJsonObject celulas;
    QByteArray fluxo;

    QString celula(int linha, int coluna) const { return celulas[QString("%1,%2").arg(linha).arg(coluna)].toString(); }
    // Linhas da primeira folha até a última com texto.
    int linhas() const;
};

PlanilhaLida lerPlanilhaXls(const QString& arquivo);
