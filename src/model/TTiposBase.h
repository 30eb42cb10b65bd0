/*
 * Declares the descriptions of the ten named base types and, through one macro, a record class and
 * a list class for each. The classes differ only in the TDescricaoTipo they hand to TTipoNomeado.
 * That description sets the tables, columns, field widths and colour, and the usage counts asked
 * for before deleting.
 */
#pragma once
#include "model/TTipoNomeado.h"

// Os dez tipos de cadastro base e suas listas. Só a descrição muda de um para outro.
namespace Descricoes {
// Fields in order: table, key column, name width, colour width, load parameter, load suffix, uses.
// Only the first use is given, so the second is zero-filled and its null table ends SQL_ContaUsos
// after one count.
inline constexpr TDescricaoTipo Grupo{"GRUPOS", "ID_GRUPO", 100, 0, "ID_GRUPO", "",
    {{"PESSOAS", "ID_GRUPO", "contato(s)"}}};
// Colour width 45 makes temCor true, so Status rows read and write a COR column.
inline constexpr TDescricaoTipo Status{"STATUS", "ID_STATUS", 45, 45, "ID_STATUS", "",
    {{"PESSOAS", "ID_STATUS", "contato(s)"}}};
inline constexpr TDescricaoTipo TipoPessoa{"TIPO_PESSOAS", "TIPO_PESSOA", 100, 0, "TIPO_PESSOA", "",
    {{"PESSOAS", "TIPO_PESSOA", "contato(s)"}}};
// The suffix is appended right after the parameter name, hence its leading space: loading builds
// WHERE ID_OPERADORA = :ID_OPERADORA ORDER BY NOME.
inline constexpr TDescricaoTipo Operadora{"OPERADORAS", "ID_OPERADORA", 45, 0, "ID_OPERADORA", " ORDER BY NOME",
    {{"TELEFONES", "ID_OPERADORA", "telefone(s)"}}};
inline constexpr TDescricaoTipo TipoTelefone{"TIPOS_TELEFONE", "ID_TIPO_TELEFONE", 45, 0, "ID_TIPO_TELEFONE", " ORDER BY NOME",
    {{"TELEFONES", "ID_TIPO_TELEFONE", "telefone(s)"}}};
inline constexpr TDescricaoTipo MidiaSocial{"HP_TIPOS_MIDIA_SOCIAL", "ID_TIPO_MIDIA_SOCIAL", 45, 0, "ID_TIPO_MIDIA_SOCIAL", " ORDER BY NOME",
    {{"HP_MIDIAS_SOCIAIS", "ID_TIPO_MIDIA_SOCIAL", "página(s) ou mídia(s) social(is)"}}};
inline constexpr TDescricaoTipo TipoEndereco{"TIPOS_ENDERECO", "ID_TIPO_ENDERECO", 100, 0, "ID_TIPO_ENDERECO", " ORDER BY NOME",
    {{"ENDERECOS_PESSOAS", "ID_TIPO_ENDERECO", "endereço(s) de contato"}}};
// Here the load parameter is ID while the key column is ID_INTERESSE_SERVICO, giving WHERE
// ID_INTERESSE_SERVICO = :ID; two uses give two counts, in the listed order.
inline constexpr TDescricaoTipo ServicoProduto{"INTERESSES_SERVICOS", "ID_INTERESSE_SERVICO", 100, 0, "ID", " ORDER BY NOME",
    {{"INTERESSES_SERVICOS_PESSOAS", "ID_INTERESSE_SERVICO", "contato(s)"},
     {"INTERESSES_SERVICOS_NEGOCIOS", "ID_INTERESSE_SERVICO", "negócio(s)"}}};
inline constexpr TDescricaoTipo TipoDocumento{"TIPO_DOCUMENTOS", "ID_TIPO_DOCUMENTO", 100, 0, "ID_TIPO_DOCUMENTO", " ORDER BY NOME",
    {{"DOCUMENTOS", "ID_TIPO_DOCUMENTO", "documento(s)"}}};
// Colour width 32 makes this the only coloured type besides Status; its two uses count contact and
// business histories separately.
inline constexpr TDescricaoTipo TipoHistorico{"TIPO_HISTORICOS", "ID_TIPO_HISTORICO", 100, 32, "ID_TIPO_HISTORICO", "",
    {{"HISTORICOS", "ID_TIPO_HISTORICO", "histórico(s) de contato"},
     {"HISTORICOS_NEGOCIOS", "ID_TIPO_HISTORICO", "histórico(s) de negócio"}}};
}

// O identificador passado ao construtor é ignorado: o registro nasce sem chave.
#define TRAMELO_TIPO_BASE(Classe, Lista, getter, descricao)                                  \
    class Classe : public TTipoNomeado {                                                       \
    public:                                                                                    \
        Classe() : TTipoNomeado(descricao) {}                                                  \
        Classe(const QString& /*pId*/, const QString& pNome) : TTipoNomeado(descricao, pNome) {} \
    };                                                                                         \
    class Lista : public TListaTipo<Classe> {                                                  \
    public:                                                                                    \
        Classe* getter(int Index) const { return get(Index); }                                 \
    };

// Each line expands to a class whose constructors bind the given description, and to a list whose
// getter returns get(Index) typed as that class; the macro is undefined afterwards so its name
// stays local to this header.
TRAMELO_TIPO_BASE(TGrupo, TListaGrupo, getGrupo, Descricoes::Grupo)
TRAMELO_TIPO_BASE(TTipoStatus, TListaTipoStatus, getTipoStatus, Descricoes::Status)
TRAMELO_TIPO_BASE(TTipoPessoa, TListaTipoPessoa, getTipoPessoa, Descricoes::TipoPessoa)
TRAMELO_TIPO_BASE(TTipoOperadora, TListaTipoOperadora, getTipoOperadora, Descricoes::Operadora)
TRAMELO_TIPO_BASE(TTipoTelefone, TListaTipoTelefone, getTipoTelefone, Descricoes::TipoTelefone)
TRAMELO_TIPO_BASE(TTipoHPMidiaSocial, TListaTipoHPMidiaSocial, getTipoHPMidiaSocial, Descricoes::MidiaSocial)
TRAMELO_TIPO_BASE(TTipoEndereco, TListaTipoEndereco, getTipoEndereco, Descricoes::TipoEndereco)
TRAMELO_TIPO_BASE(TTipoServicoProduto, TListaTipoServicoProduto, getTipoServicoProduto, Descricoes::ServicoProduto)
TRAMELO_TIPO_BASE(TTipoDocumento, TListaTipoDocumento, getTipoDocumento, Descricoes::TipoDocumento)
TRAMELO_TIPO_BASE(TTipoHistorico, TListaTipoHistorico, getTipoHistorico, Descricoes::TipoHistorico)

#undef TRAMELO_TIPO_BASE
