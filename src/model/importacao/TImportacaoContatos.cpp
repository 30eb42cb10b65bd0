/*
 * Writes a list of imported contacts inside one transaction, either creating people or, depending
 * on the options, skipping duplicates or merging into them. importar builds Cadastros for looking
 * up base records and asks TIndiceDuplicados for similar people. It then inserts a TPessoa or
 * calls mesclar. Both paths end in gravarDetalhes, which inserts phones, e-mails, sites, documents
 * and an address while skipping values the person already has. Each written contact is registered
 * in the index, so later rows of the same file are compared with it.
 */
#include "model/importacao/TImportacaoContatos.h"

#include "db/TDataModuleGeral.h"
#include "db/TTransacao.h"
#include "model/TDocumentoPessoa.h"
#include "model/TEndereco.h"
#include "model/TIndiceDuplicados.h"
#include "model/TPessoa.h"
#include "model/importacao/TNomesCadastro.h"
#include "util/TUtils.h"

namespace {
using M = TMotivoDuplicidade;

// Endereço comparável: CEP só com dígitos, logradouro, número e cidade normalizados.
QString chaveEndereco(const QString& cep, const QString& logradouro, const QString& numero, const QString& cidade)
{
    // Fields are joined with '|' so they stay apart. A CEP such as "01310-100" contributes
    // "01310100".
    return QStringList{TUtils::SomenteNumeros(cep), TTextoPesquisa::normalizar(logradouro),
                       TTextoPesquisa::normalizar(numero), TTextoPesquisa::normalizar(cidade)}
        .join('|');
}

QString cepFormatado(const QString& cep)
{
    const QString digitos = TUtils::SomenteNumeros(cep);
    // Eight digits are shown as five, a hyphen and three. Any other value is kept as typed,
    // trimmed.
    return digitos.size() == 8 ? digitos.left(5) + '-' + digitos.mid(5) : cep.trimmed();
}

QString linha(const TContatoImportado& contato, const QString& texto)
{
    // Prefixes a summary message with the contact's file line and name.
    return QStringLiteral("Linha %1 (%2): %3").arg(contato.linha).arg(contato.nome, texto);
}

// O cadastro base pelo nome que veio no arquivo; sem nome, ou sem ele na base e sem
// poder criar, o escolhido no assistente.
template <class TNomes>
QString cadastro(TNomes& nomes, const QString& nome, bool criar, const QString& padrao, const QString& oQue,
                 QStringList& avisos)
{
    // A blank name takes padrao without any lookup.
    if (nome.trimmed().isEmpty())
        return padrao;
    bool criado = false;
    const QString id = nomes.idOuCriado(nome, criar, criado);
    // When the record was just created, a warning notes it and the new id is still used.
    if (criado)
        avisos << QStringLiteral("%1 \"%2\" criado").arg(oQue, nome.trimmed());
    if (!id.isEmpty())
        return id;
    avisos << QStringLiteral("%1 \"%2\" não existe; usado o escolhido no assistente").arg(oQue, nome.trimmed());
    return padrao;
}
}

struct TImportacaoContatos::Cadastros {
    TNomesCadastro<TGrupo, TListaGrupo> grupos;
    TNomesCadastro<TTipoPessoa, TListaTipoPessoa> tiposPessoa;
    TNomesCadastro<TTipoStatus, TListaTipoStatus> status;
    TNomesCadastro<TTipoTelefone, TListaTipoTelefone> tiposTelefone;
    TNomesCadastro<TTipoDocumento, TListaTipoDocumento> tiposDocumento;
    TNomesCadastro<TTipoHPMidiaSocial, TListaTipoHPMidiaSocial> midias;
    QString idTipoEndereco;
    // The key leaves out the number, so people on the same street share one base address and each
    // person keeps their own number.
    QHash<QString, QString> enderecosBase;  // chaveEndereco sem o número → ID_ENDERECO

    Cadastros()
    {
        // Endereço de contato importado: o tipo "Residencial" quando existe, senão o
        // primeiro pelo nome; o arquivo não diz de que tipo o endereço é.
        TNomesCadastro<TTipoEndereco, TListaTipoEndereco> tiposEndereco;
        idTipoEndereco = tiposEndereco.id("Residencial");
        TListaTipoEndereco lista;
        lista.strings();
        // The first listed type is used only when "Residencial" is not found. With no types at
        // all, the id stays empty.
        if (idTipoEndereco.isEmpty() && lista.count() > 0)
            idTipoEndereco = lista.get(0)->Identificador();
        TListaEndereco base;
        base.strings();
        // All base addresses are loaded once, so each contact looks them up in memory and reuses
        // them.
        for (int i = 0; i < base.count(); ++i) {
            const TEndereco* e = base.get(i);
            enderecosBase.insert(chaveEndereco(e->CEP(), e->Logradouro(), QString(), e->Cidade()), e->Identificador());
        }
    }
};

TImportacaoContatos::TImportacaoContatos(const TOpcoesImportacao& opcoes)
    : fOpcoes(opcoes)
{
}

TImportacaoContatos::~TImportacaoContatos() = default;

TResumoImportacao TImportacaoContatos::importar(const QList<TContatoImportado>& contatos,
                                               const std::function<bool(int, int)>& andamento)
{
    TResumoImportacao resumo;
    TTransacao transacao;
    // Rebuilt on each call, so the lookups start from the base as it is when this import begins.
    fCadastros = std::make_unique<Cadastros>();
    TIndiceDuplicados indice(DataModuleGeral->FDQuery1, fOpcoes.idUsuario);
    // Cancelado até a última pergunta, nada fica: sem confirmar, a transação se desfaz.
    const auto cancelou = [&](int feitos) { return !andamento(feitos, contatos.size()); };
    TResumoImportacao cancelado;
    cancelado.cancelado = true;
    for (int i = 0; i < contatos.size(); ++i) {
        // The callback receives the number of contacts done and the total. Returning false stops
        // the import and returns a summary marked cancelado without confirming the transaction.
        if (cancelou(i))
            return cancelado;
        const TContatoImportado& contato = contatos.at(i);
        // A contact without a name is only counted as ignored, and its avisos are not reported.
        if (contato.nome.trimmed().isEmpty()) {
            ++resumo.ignorados;
            resumo.detalhes << linha(contato, "ignorado: sem nome");
            continue;
        }
        // Conversion warnings are added before the duplicate decision, so they are listed even for
        // rows that are skipped or merged.
        for (const QString& aviso : contato.avisos)
            resumo.detalhes << linha(contato, aviso);
        const QList<TContatoParecido> parecidos = indice.procurar(dadosDuplicidade(QString(), contato));
        // Só o nome igual não basta para ignorar nem juntar: homônimos são comuns.
        const bool duplicado = !parecidos.isEmpty() && parecidos.first().motivoMaisForte != M::Nome;
        if (duplicado && fOpcoes.duplicados != TAcaoDuplicado::CriarMesmoAssim) {
            const TContatoParecido& existente = parecidos.first();
            const QString motivo = existente.motivos.join(", ");
            if (fOpcoes.duplicados == TAcaoDuplicado::Ignorar) {
                ++resumo.ignorados;
                resumo.detalhes << linha(contato, "ignorado: duplicado (" + motivo + ")");
            } else {
                mesclar(existente.idPessoa, contato);
                // O nome do existente não muda: só os detalhes juntados passam a achá-lo.
                TDadosDuplicidade juntados = dadosDuplicidade(existente.idPessoa, contato);
                // Clearing the name keeps the existing person's indexed name unchanged while
                // registering the phones, e-mails and documents merged into it.
                juntados.nome.clear();
                indice.registrar(juntados);
                ++resumo.mesclados;
                resumo.detalhes << linha(contato, "juntado a um contato existente (" + motivo + ")");
            }
            continue;
        }
        // Reached when duplicates are created anyway or when only the name matched. The contact is
        // inserted and the resemblance is noted.
        if (!parecidos.isEmpty())
            resumo.detalhes << linha(contato, TBuscaDuplicados::textoAviso(parecidos) + " — "
                                                  + parecidos.first().motivos.join(", ") + "; criado mesmo assim");
        TPessoa pessoa;
        QStringList avisos;
        pessoa.setNome(contato.nome);
        pessoa.setObservacao(contato.observacao);
        pessoa.setDataNascimentoFundacao(contato.data);
        pessoa.setVisibilidade(fOpcoes.visibilidade);
        pessoa.setIdUsuario(fOpcoes.idUsuario);
        const bool criar = fOpcoes.criarCadastros;
        // Each base record is resolved by the name from the file. It may be created when
        // criarCadastros is set, and otherwise falls back to the option chosen in the assistant.
        pessoa.Grupo()->setIdentificador(
            cadastro(fCadastros->grupos, contato.grupo, criar, fOpcoes.idGrupo, "grupo", avisos));
        pessoa.TipoPessoa()->setIdentificador(
            cadastro(fCadastros->tiposPessoa, contato.tipoPessoa, criar, fOpcoes.idTipoPessoa, "tipo de pessoa", avisos));
        pessoa.TipoStatus()->setIdentificador(
            cadastro(fCadastros->status, contato.status, criar, fOpcoes.idStatus, "status", avisos));
        // The person is inserted first so that Identificador is set before the details that refer
        // to it.
        pessoa.SQL_Insert();
        // Empty lists and false tell gravarDetalhes that the new person has nothing yet, so every
        // detail is written.
        gravarDetalhes(pessoa.Identificador(), contato, {}, {}, {}, false, avisos);
        indice.registrar(dadosDuplicidade(pessoa.Identificador(), contato));
        for (const QString& aviso : avisos)
            resumo.detalhes << linha(contato, aviso);
        ++resumo.criados;
    }
    // Asked once more after the last contact, with feitos equal to the total, so the user can
    // still cancel before the commit.
    if (cancelou(contatos.size()))
        return cancelado;
    transacao.confirmar();
    return resumo;
}

TDadosDuplicidade TImportacaoContatos::dadosDuplicidade(const QString& idPessoa,
                                                        const TContatoImportado& contato) const
{
    // Phones and documents are filled in below.
    TDadosDuplicidade dados{idPessoa, contato.nome, {}, contato.emails, {}};
    // Um tipo de documento que a base ainda não tem não pode ligar ninguém.
    for (const TContatoImportado::Documento& d : contato.documentos)
        if (const QString idTipo = fCadastros->tiposDocumento.id(d.tipo); !idTipo.isEmpty())
            dados.documentos.append({idTipo, d.valor});
    // O arquivo traz o DDD junto do número.
    for (const TContatoImportado::Telefone& t : contato.telefones)
        dados.telefones.append({QString(), t.digitos});
    return dados;
}

void TImportacaoContatos::mesclar(const QString& idPessoa, const TContatoImportado& contato)
{
    QStringList telefones, emails, documentos;
    // Existing phones, e-mails and documents are read into the same comparable forms that
    // gravarDetalhes checks, so values the person already has are not inserted again.
    TListaTelefonePessoa listaTelefones(idPessoa);
    listaTelefones.strings();
    for (int i = 0; i < listaTelefones.count(); ++i)
        telefones << TBuscaDuplicados::chaveTelefone(listaTelefones.get(i)->DD(), listaTelefones.get(i)->Numero());
    TListaHPMidiasSociais listaMidias(idPessoa);
    listaMidias.strings();
    for (int i = 0; i < listaMidias.count(); ++i)
        emails << TIndiceDuplicados::valorComparado(M::Email, QString(), listaMidias.get(i)->URL());
    TListaDocumentosPessoa listaDocumentos(idPessoa);
    listaDocumentos.strings();
    for (int i = 0; i < listaDocumentos.count(); ++i)
        documentos << TIndiceDuplicados::valorComparado(M::Documento, QString(), listaDocumentos.get(i)->Valor());
    TListaEnderecoPessoa listaEnderecos(idPessoa);
    listaEnderecos.strings();
    bool temEndereco = false;
    for (int i = 0; i < listaEnderecos.count(); ++i) {
        const TEnderecoPessoa* e = listaEnderecos.get(i);
        const TContatoImportado::Endereco& novo = contato.endereco;
        // An address counts as existing only when CEP, street, number and city all match after
        // normalization.
        temEndereco = temEndereco
                      || chaveEndereco(e->Endereco()->CEP(), e->Endereco()->Logradouro(), e->Numero(),
                                       e->Endereco()->Cidade())
                             == chaveEndereco(novo.cep, novo.logradouro, novo.numero, novo.cidade);
    }
    QStringList avisos;
    gravarDetalhes(idPessoa, contato, telefones, emails, documentos, temEndereco, avisos);
}

void TImportacaoContatos::gravarDetalhes(const QString& idPessoa, const TContatoImportado& contato,
                                         const QStringList& telefones, const QStringList& emails,
                                         const QStringList& documentos, bool temEndereco, QStringList& avisos)
{
    bool criado = false;
    for (const TContatoImportado::Telefone& t : contato.telefones) {
        // Stored phones were keyed from DD and number. The imported digits already carry the DDD,
        // so an empty DD is passed here.
        if (telefones.contains(TBuscaDuplicados::chaveTelefone(QString(), t.digitos)))
            continue;
        TTelefone telefone(idPessoa);
        telefone.TipoTelefone()->setIdentificador(
            fCadastros->tiposTelefone.idOuCriado(t.tipo, fOpcoes.criarCadastros, criado));
        telefone.setNumero(t.digitos);
        telefone.setWhatsApp("N");
        telefone.SQL_Insert();
    }
    const auto midia = [&](const QStringList& enderecos, const QString& tipo) {
        for (const QString& url : enderecos) {
            // E-mails and sites are both checked against the existing e-mail keys.
            if (emails.contains(TIndiceDuplicados::valorComparado(M::Email, QString(), url)))
                continue;
            THPMidiasSociais m(idPessoa);
            // The media type is looked up by the fixed names "EMAIL" and "SITE".
            m.TipoHPMidiaSocial()->setIdentificador(fCadastros->midias.id(tipo));
            m.setURL(url);
            m.SQL_Insert();
        }
    };
    midia(contato.emails, "EMAIL");
    midia(contato.sites, "SITE");
    for (const TContatoImportado::Documento& d : contato.documentos) {
        if (documentos.contains(TIndiceDuplicados::valorComparado(M::Documento, QString(), d.valor)))
            continue;
        const QString idTipo = fCadastros->tiposDocumento.idOuCriado(d.tipo, fOpcoes.criarCadastros, criado);
        // A document type that cannot be found or created skips that document with a warning
        // instead of inserting it without a type.
        if (idTipo.isEmpty()) {
            avisos << QStringLiteral("tipo de documento \"%1\" não existe; documento não importado").arg(d.tipo);
            continue;
        }
        TDocumentoPessoa documento(idPessoa);
        documento.TipoDocumento()->setIdentificador(idTipo);
        documento.setIdPessoa(idPessoa);
        documento.setValor(d.valor);
        documento.SQL_Insert();
    }
    const TContatoImportado::Endereco& e = contato.endereco;
    // Nothing is written for an address that is all blank or that the person already has.
    if (e.vazio() || temEndereco)
        return;
    // The state is kept only as a two-letter code in upper case, so "sp" becomes "SP". A longer
    // name such as "São Paulo" is dropped with a warning.
    const QString estado = e.estado.trimmed().size() == 2 ? e.estado.trimmed().toUpper() : QString();
    if (!e.estado.trimmed().isEmpty() && estado.isEmpty())
        avisos << QStringLiteral("estado \"%1\" não é uma sigla de duas letras; não importado").arg(e.estado);
    const QString chave = chaveEndereco(e.cep, e.logradouro, QString(), e.cidade);
    // Reuses a base address with the same CEP, street and city. Otherwise a new one is inserted
    // and remembered, so later rows reuse it.
    QString idBase = fCadastros->enderecosBase.value(chave);
    if (idBase.isEmpty()) {
        TEndereco base;
        base.setCEP(cepFormatado(e.cep));
        base.setLogradouro(e.logradouro);
        base.setBairro(e.bairro);
        base.setCidade(e.cidade);
        base.setEstado(estado);
        base.SQL_Insert();
        idBase = base.Identificador();
        fCadastros->enderecosBase.insert(chave, idBase);
    }
    TEnderecoPessoa endereco(idPessoa);
    endereco.Endereco()->setIdentificador(idBase);
    endereco.TipoEndereco()->setIdentificador(fCadastros->idTipoEndereco);
    endereco.setNumero(e.numero);
    // Every address written here is marked as principal.
    endereco.setPrincipal("S");
    endereco.SQL_Insert();
}
