#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Formatos do processo: datas dd/MM/yyyy e vírgula decimal, para tudo que o programa
// mostra, grava em arquivo de configuração ou lê.
class TFormatos {
public:
    static constexpr const char* kData = "dd/MM/yyyy";
    static constexpr const char* kDataHora = "dd/MM/yyyy HH:mm:ss";

    // Aplica o idioma português do Brasil como padrão (separador decimal ",").
    static void aplicar();
    static QString textoData(const QDate& data);
    static QString textoDataHora(const QDateTime& dataHora);
    static QDate lerData(const QString& texto);
    static QDateTime lerDataHora(const QString& texto);  // inválida quando não lê
    // Texto do usuário numa legenda de menu ou botão: o "&" dobrado não vira atalho.
    static QString legenda(const QString& texto);
    // Texto numa coluna de uma lista separada por TAB: cada quebra de linha ou
    // tabulação vira um branco, para não partir a linha nem deslocar as colunas.
    static QString campoDeLista(const QString& texto);
};
