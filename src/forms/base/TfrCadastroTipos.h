/*
 * Binds the shared base-type dialog to one concrete list class and one static description. This
 * gives ten dialog types that differ only in list, component name and title. The list lives as a
 * member, and each virtual hook of TfrCadastroTiposBase reads it or adds to it.
 */
#pragma once
#include "forms/base/TfrCadastroTiposBase.h"
#include "model/TTiposBase.h"

#include <type_traits>
#include <utility>

// Nome do componente e título de cada cadastro base.
struct TDescricaoCadastro {
    const char* nomeForm;
    const char* titulo;
};

// Liga o diálogo comum a uma lista de tipos base; a lista vive com o diálogo.
template <class TListaT, const TDescricaoCadastro& Descricao>
class TfrCadastroTipos : public TfrCadastroTiposBase {
public:
    using Registro = std::remove_pointer_t<decltype(std::declval<TListaT&>().get(0))>;

    // FormCreate is called here, not in the base constructor, because only now is fLista built and
    // the overrides below reachable through virtual calls.
    explicit TfrCadastroTipos(const TUsuario& usuario, QWidget* parent = nullptr)
        : TfrCadastroTiposBase(Descricao.nomeForm, Descricao.titulo, usuario, parent)
    {
        FormCreate();
    }

    // Every row comes from fLista.get, so the base pointer returned here points to a Registro.
    Registro* escolhido() const { return static_cast<Registro*>(TfrCadastroTiposBase::escolhido()); }

protected:
    // Returns the list's strings, which the base rereads on every reload and every duplicate
    // check.
    TStringList& carregarLista() override { return fLista.strings(); }
    TTipoNomeado* registro(int i) const override { return fLista.get(i); }
    // addItem adds the new record to fLista; the caller then fills it and inserts it into the
    // database.
    TTipoNomeado* novoRegistro() override { return fLista.addItem(); }
    // Both hooks ask a temporary default-constructed Registro, so the answer depends only on the
    // record type, not on any row.
    bool temCor() const override { return Registro().temCor(); }
    int larguraNome() const override { return Registro().descricao().larguraNome; }

private:
    TListaT fLista;
};

namespace CadastrosTipos {
// Namespace-scope constexpr objects have static storage, which the reference template parameter
// Descricao requires. nomeForm becomes the dialog's objectName.
inline constexpr TDescricaoCadastro Grupos{"frCadastroGrupos", "Cadastro de Grupos"};
inline constexpr TDescricaoCadastro Status{"frCadastroTipoStatus", "Cadastro de Tipos de Status"};
inline constexpr TDescricaoCadastro Pessoas{"frCadastroTiposPessoas", "Cadastro de Tipos de Pessoas"};
inline constexpr TDescricaoCadastro Operadoras{"frCadastroTiposOperadoras", "Cadastro de Operadoras"};
inline constexpr TDescricaoCadastro Telefones{"frCadastroTiposTelefones", "Cadastro de Tipos de Telefones"};
inline constexpr TDescricaoCadastro MidiasSociais{"frCadastroTiposHPMidiasSociais",
                                                  "Cadastro de HP e/ou Tipos de Midias Sociais"};
inline constexpr TDescricaoCadastro Enderecos{"frCadastroTiposEnderecos", "Cadastro de Tipos de Endereços"};
inline constexpr TDescricaoCadastro ServicosProdutos{"frCadastroTiposServicosProdutos",
                                                     "Cadastro de Tipos de Serviços e/ou Produtos"};
inline constexpr TDescricaoCadastro Documentos{"frCadastroTiposDocumentos", "Cadastro de Tipos de Documentos"};
inline constexpr TDescricaoCadastro Historicos{"frCadastroTipoHistoricos", "Cadastro de Tipos de Histórico"};
}

using TfrCadastroGrupos = TfrCadastroTipos<TListaGrupo, CadastrosTipos::Grupos>;
using TfrCadastroTipoStatus = TfrCadastroTipos<TListaTipoStatus, CadastrosTipos::Status>;
using TfrCadastroTiposPessoas = TfrCadastroTipos<TListaTipoPessoa, CadastrosTipos::Pessoas>;
using TfrCadastroTiposOperadoras = TfrCadastroTipos<TListaTipoOperadora, CadastrosTipos::Operadoras>;
using TfrCadastroTiposTelefones = TfrCadastroTipos<TListaTipoTelefone, CadastrosTipos::Telefones>;
using TfrCadastroTiposHPMidiasSociais = TfrCadastroTipos<TListaTipoHPMidiaSocial, CadastrosTipos::MidiasSociais>;
using TfrCadastroTiposEnderecos = TfrCadastroTipos<TListaTipoEndereco, CadastrosTipos::Enderecos>;
using TfrCadastroTiposServicosProdutos = TfrCadastroTipos<TListaTipoServicoProduto, CadastrosTipos::ServicosProdutos>;
using TfrCadastroTiposDocumentos = TfrCadastroTipos<TListaTipoDocumento, CadastrosTipos::Documentos>;
using TfrCadastroTipoHistoricos = TfrCadastroTipos<TListaTipoHistorico, CadastrosTipos::Historicos>;
