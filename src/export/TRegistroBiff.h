#pragma once
#include <QByteArray>
#include <QString>

// Um registro do formato BIFF8 em montagem: tipo, tamanho e corpo, tudo little-endian.
class TRegistroBiff {
public:
    // O Excel não aceita corpo maior que isto; o que sobra segue em registros CONTINUE.
    static constexpr int TamanhoMaximoCorpo = 8224;

    explicit TRegistroBiff(quint16 tipo);

    TRegistroBiff& u8(quint8 valor);
    TRegistroBiff& u16(quint16 valor);
    TRegistroBiff& u32(quint32 valor);
    TRegistroBiff& f64(double valor);
    TRegistroBiff& bytes(const QByteArray& dados);
    // Texto com o tamanho num byte só (nome de folha, nome de fonte).
    TRegistroBiff& textoCurto(const QString& texto);

    int espacoLivre() const;
    QByteArray serializado() const;

    // Texto todo em Latin-1 vai na forma compacta, um byte por caractere; os demais
    // vão em UTF-16 para nenhum caractere se perder.
    static bool cabeEmLatin1(const QString& texto);
    static QByteArray caracteres(const QString& texto, bool compacto);
    // Byte de opções que precede os caracteres: indica a forma UTF-16.
    static quint8 opcoesTexto(bool compacto);

private:
    quint16 fTipo;
    QByteArray fCorpo;
};
