#pragma once
#include <QString>
#include <QStringList>

// Arquivo INI no formato do Windows, lido e gravado linha a linha para que um valor
// volte exatamente como foi escrito: vírgulas, "=", aspas, acentos e brancos nas pontas.
// Seções e chaves são comparadas sem distinguir maiúsculas; o resto do arquivo é mantido.
class TArquivoIni {
public:
    explicit TArquivoIni(const QString& caminho);

    QString valor(const QString& secao, const QString& chave) const;
    void definirValor(const QString& secao, const QString& chave, const QString& valor);
    void gravar() const;  // lança std::runtime_error quando não consegue gravar

    static QString decodificarValor(const QString& bruto);
    static QString codificarValor(const QString& valor);

private:
    int linhaDaSecao(const QString& secao) const;
    int linhaDaChave(int linhaSecao, const QString& chave) const;

    QString fCaminho;
    QStringList fLinhas;
};
