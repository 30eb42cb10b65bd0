#pragma once
#include <QString>
#include <QStringList>

// O que o usuário decidiu ao juntar dois contatos: qual fica, as versões que ele viu
// e os campos do contato (colunas de PESSOAS) cujo valor vem do que sai.
struct TEscolhaFusao {
    QString idFica;
    qint64 versaoFica = 0;
    QString idSai;
    qint64 versaoSai = 0;
    QStringList camposDoQueSai;
};

// Junta dois contatos numa transação: telefones, e-mails e páginas, endereços,
// documentos, interesses, históricos, arquivos e negócios (com as tarefas) do que sai
// passam ao que fica, sem repetir o que ele já tem (os mesmos dígitos de telefone, o
// mesmo endereço web, o mesmo documento, endereço, interesse ou arquivo); depois o que
// sai é excluído.
class TFusaoContatos {
public:
    TFusaoContatos() = delete;

    // As colunas que o usuário escolhe campo a campo.
    static const QStringList& campos();
    // Vazio quando juntou; senão o motivo, e nada mudou.
    static QString fundir(const TEscolhaFusao& escolha, const QString& idUsuario);
};
