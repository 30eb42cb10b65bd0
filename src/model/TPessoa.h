#pragma once
#include "model/TEnderecoPessoa.h"
#include "model/THPMidiasSociais.h"
#include "model/TTelefone.h"
#include "model/TTiposBase.h"
#include "model/TVersaoRegistro.h"

#include <QDate>
#include <memory>

// Contato: pessoa ou empresa, com grupo, tipo, status, visibilidade e o usuário que o
// gravou por último. Os detalhes ficam nas suas próprias tabelas; as listas que o contato
// tem nascem vazias e só servem às telas que as carregam.
class TPessoa : public TTipoBase {
public:
    // Contato novo: já nasce com identificador.
    TPessoa();
    // Contato existente; não lê o banco (quem cria chama SQL_PegaDados).
    explicit TPessoa(const QString& pIdPessoa);
    ~TPessoa() override;

    QString IdUsuario() const { return fIdUsuario; }
    void setIdUsuario(const QString& v) { fIdUsuario = v; }
    QString Nome() const { return fnome; }
    void setNome(const QString& v) { fnome = v; }
    QString Observacao() const { return fObservacao; }
    void setObservacao(const QString& v) { fObservacao = v; }
    // Data inválida (vazia) grava nulo.
    QDate DataNascimentoFundacao() const { return fDataNascimentoFundacao; }
    void setDataNascimentoFundacao(const QDate& v) { fDataNascimentoFundacao = v; }
    // "0" Pública, "1" Privada, "2" Somente Leitura.
    QString Visibilidade() const { return fVisibilidade; }
    void setVisibilidade(const QString& v) { fVisibilidade = v; }

    // Os cadastros base são sempre os mesmos objetos; muda só o conteúdo.
    TGrupo* Grupo() const { return fGrupo.get(); }
    TTipoStatus* TipoStatus() const { return fTipoStatus.get(); }
    TTipoPessoa* TipoPessoa() const { return fTipoPessoa.get(); }
    TListaTelefonePessoa& ListaTelefones() { return fListaTelefones; }
    TListaHPMidiasSociais& ListaHPMidiasSociais() { return fListaHPMidiasSociais; }
    TListaEnderecoPessoa& ListaEnderecoPessoa() { return fListaEnderecoPessoa; }
    TVersaoRegistro& Versao() { return fVersao; }

    // Grava novo ou existente num só comando; não cria identificador.
    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Os detalhes vão junto pelas chaves estrangeiras em cascata.
    void SQL_Delete();
    // false quando o contato não existe (um contato existente pode ter nome em branco).
    bool SQL_PegaDados();
    // Negócios do contato: ficam sem contato quando ele é excluído.
    int SQL_TotalNegocios() const;
    void Assign(const TTipoBase& Source) override;

private:
    QString fIdUsuario;
    QString fnome;
    QString fObservacao;
    QDate fDataNascimentoFundacao;
    QString fVisibilidade;
    std::unique_ptr<TGrupo> fGrupo;
    std::unique_ptr<TTipoStatus> fTipoStatus;
    std::unique_ptr<TTipoPessoa> fTipoPessoa;
    TListaTelefonePessoa fListaTelefones;
    TListaHPMidiasSociais fListaHPMidiasSociais;
    TListaEnderecoPessoa fListaEnderecoPessoa;
    TVersaoRegistro fVersao{"PESSOAS", "ID_PESSOA"};
};

class TListaPessoa : public TLista<TPessoa> {
public:
    // Todos os contatos por nome (só nome e identificador).
    TStringList& strings();
    // Canais de todos os contatos, sem olhar a visibilidade, para a exportação:
    // linhas com os campos separados por tabulação, sem itens.
    // Os contatos visíveis ao usuário dado (os dele e os não privados).
    TStringList& stringsAllPessoaCelular(const QString& idUsuario);
    TStringList& stringsAllPessoaEmail(const QString& idUsuario);
    TStringList& stringsAllPessoaWhatsApp(const QString& idUsuario);
    TPessoa* getPessoa(int Index) const { return get(Index); }

private:
    // sql: a seleção e as junções; a condição de visibilidade e a ordem vêm daqui.
    TStringList& carregarCanais(const QString& sql, const QString& parametro, const QString& valor,
                                const QStringList& campos, const QString& idUsuario);
};
