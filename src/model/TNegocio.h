#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"
#include "model/TVersaoRegistro.h"
#include "util/TDinheiro.h"

#include <QDate>

// Negócio de um contato. Não tem objetos próprios: históricos, arquivos, interesses e
// tarefas ficam nas suas tabelas e têm as suas listas.
class TNegocio : public TTipoBase {
public:
    // Negócio novo: já nasce com identificador, para as abas de detalhes antes de gravar.
    TNegocio();
    // Negócio existente; não lê o banco.
    explicit TNegocio(const QString& pIdNegocio);

    QString Titulo() const { return fTitulo; }
    void setTitulo(const QString& v) { fTitulo = v; }
    QString IdPessoa() const { return fIdPessoa; }
    void setIdPessoa(const QString& v) { fIdPessoa = v; }
    QString IdUsuario() const { return fIdUsuario; }
    void setIdUsuario(const QString& v) { fIdUsuario = v; }
    QString Observacao() const { return fObservacao; }
    void setObservacao(const QString& v) { fObservacao = v; }
    // Data inválida (vazia) grava nulo.
    QDate DataIniciar() const { return fDataIniciar; }
    void setDataIniciar(const QDate& v) { fDataIniciar = v; }
    QDate DataTerminar() const { return fDataTerminar; }
    void setDataTerminar(const QDate& v) { fDataTerminar = v; }
    TDinheiro ValorNegocio() const { return fValorNegocio; }
    void setValorNegocio(const TDinheiro& v) { fValorNegocio = v; }
    // Códigos: posição na lista fixa do editor ("0", "1"...); a nota com dois dígitos.
    QString Etapas() const { return fEtapas; }
    void setEtapas(const QString& v) { fEtapas = v; }
    QString Resultado() const { return fResultado; }
    void setResultado(const QString& v) { fResultado = v; }
    // "0" Pública, "1" Privada, "2" Somente Leitura.
    QString Visibilidade() const { return fVisibilidade; }
    void setVisibilidade(const QString& v) { fVisibilidade = v; }
    QString Nota() const { return fNota; }
    void setNota(const QString& v) { fNota = v; }
    TVersaoRegistro& Versao() { return fVersao; }

    // Grava novo ou existente num só comando; não cria identificador.
    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Interesses, tarefas, históricos e arquivos vão junto pelas chaves em cascata.
    void SQL_Delete();
    // Sem linha com o identificador, o objeto fica como estava.
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;

    // Textos simples da etapa e do resultado; código fora da tabela dá "Não definido".
    static QString retornaEtapas(const QString& sValor);
    static QString retornaResultado(const QString& sValor);

private:
    friend class TListaNegocios;
    // Linha da consulta dos negócios, que traz o valor também como texto.
    void lerLinha(const class TConsulta& q);

    QString fTitulo;
    QString fIdPessoa;
    QString fIdUsuario;
    QString fObservacao;
    QDate fDataIniciar;
    QDate fDataTerminar;
    TDinheiro fValorNegocio;
    QString fEtapas;
    QString fResultado;
    QString fVisibilidade;
    QString fNota;
    TVersaoRegistro fVersao{"NEGOCIOS", "ID_NEGOCIO"};
};

// Negócios de um contato, todos, seja qual for a visibilidade.
class TListaNegocios : public TLista<TNegocio> {
public:
    QString idPessoa;

    // Por data de início, título e valor; "dd/mm/aaaa título".
    TStringList& strings();
    TNegocio* getNegocio(int Index) const { return get(Index); }
};
