#include "db/TCamposLinha.h"

#include "util/TDinheiro.h"

QString TCamposLinha::campoTexto(const QString& nome) const
{
    const QVariant v = campo(nome);
    if (v.userType() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

QDate TCamposLinha::campoData(const QString& nome) const
{
    const QVariant v = campo(nome);
    return v.userType() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDateTime TCamposLinha::campoDataHora(const QString& nome) const
{
    const QVariant v = campo(nome);
    if (v.userType() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

qint64 TCamposLinha::campoInteiro(const QString& nome) const { return campo(nome).toLongLong(); }

// O driver do Firebird entrega NUMERIC com escala como double, e o texto dele
// pode vir em notação científica ("1e+06"). Arredondado a quatro casas, o double
// volta ao valor exato até centenas de bilhões; para valores maiores o comando
// deve trazer a coluna convertida em texto (CAST ... AS VARCHAR).
TDinheiro TCamposLinha::campoDinheiro(const QString& nome) const
{
    const QString texto = campo(nome).toString();
    TDinheiro d;
    if (!TDinheiro::deTexto(texto, d)) {
        bool numero = false;
        const double valor = texto.toDouble(&numero);
        if (numero)
            TDinheiro::deTexto(QString::number(valor, 'f', 4), d);
    }
    return d;
}

QByteArray TCamposLinha::campoBlob(const QString& nome) const { return campo(nome).toByteArray(); }
bool TCamposLinha::campoNulo(const QString& nome) const { return campo(nome).isNull(); }
