#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// As cópias automáticas, uma por dia, se chamam Tramelo-diaria-AAAA-MM-DD.fbk. Ficam as
// 7 mais novas (as diárias) e, das mais antigas que essas, a última de cada uma das 4
// semanas mais recentes (as semanais); as outras são apagadas.
class TRotacaoCopias {
public:
    TRotacaoCopias() = delete;

    static constexpr int kDiarias = 7;
    static constexpr int kSemanais = 4;

    static QString nomeDoDia(const QDate& dia);
    // Data de um nome de cópia automática; inválida para qualquer outro arquivo.
    static QDate diaDoNome(const QString& nome);
    // Dos nomes dados (só os de cópia automática contam), os que devem ser apagados.
    static QStringList aApagar(const QStringList& nomes);
};
