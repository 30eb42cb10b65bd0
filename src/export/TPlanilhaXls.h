#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "export/TValorCelula.h"

// Planilha no formato antigo do Excel (.xls, BIFF8): uma folha só. Dinheiro, datas e
// inteiros vão como números formatados (somáveis); o resto, como texto.
class TPlanilhaXls {
public:
    // linhas: os textos das células, linha a linha (a primeira linha é o cabeçalho da grade).
    // Substitui o arquivo se ele existir. Falha: lança EGravacaoArquivo (src/util/EGravacaoArquivo.h).
    static void gravar(const QString& arquivo, const QString& nomeFolha, const QList<QStringList>& linhas);

private:
    struct Celula {
        quint16 linha;
        quint16 coluna;
        quint32 indiceTexto;
    };

    struct CelulaNumero {
        quint16 linha;
        quint16 coluna;
        TValorCelula valor;
    };

    static quint16 xfDoNumero(int tipo);

    explicit TPlanilhaXls(const QList<QStringList>& linhas);

    QByteArray fluxoWorkbook(const QString& nomeFolha) const;
    QByteArray globais(const QString& nomeFolha, qsizetype& campoPosicaoFolha) const;
    QByteArray tabelaTextos() const;
    QByteArray folha() const;

    QStringList fTextos;  // textos distintos, na ordem da tabela de textos (SST)
    QList<Celula> fCelulas;
    QList<CelulaNumero> fNumeros;
    int fLinhasUsadas = 0;
    int fColunasUsadas = 0;
};
