#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Um contato lido de um arquivo, já conferido pelos validadores: só o que pode ser
// gravado fica aqui; o que foi descartado está em avisos. Os nomes dos cadastros base
// (grupo, tipo, status, tipos de telefone e de documento) ficam como vieram e são
// procurados na base na hora de gravar.
struct TContatoImportado {
    struct Telefone {
        QString digitos;
        QString tipo;
    };
    struct Documento {
        QString tipo;
        QString valor;  // só letras e algarismos, como o editor guarda
    };
    struct Endereco {
        QString logradouro, numero, bairro, cidade, estado, cep;
        bool vazio() const
        {
            return (logradouro + numero + bairro + cidade + estado + cep).trimmed().isEmpty();
        }
    };

    int linha = 0;  // no arquivo, para o resumo
    QString nome;
    QString grupo;
    QString tipoPessoa;
    QString status;
    QDate data;
    QString observacao;
    QList<Telefone> telefones;
    QStringList emails;
    QStringList sites;
    QList<Documento> documentos;
    Endereco endereco;
    QStringList avisos;
};
