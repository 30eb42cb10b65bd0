// Cópias de segurança do menu "Cadastro" da janela principal: fazer, restaurar, levar a
// base para um servidor e a cópia automática do dia no fechamento. Só para perfis com a
// posição 1 (administração), conferida também em cada ação.
#include "app/TTrocaDeBase.h"
#include "app/TfrmOrlimbaPrincipal.h"
#include "db/TDataModuleGeral.h"
#include "db/copia/TArquivoCopia.h"
#include "db/copia/TCopiaAutomatica.h"
#include "db/copia/TRestauracao.h"
#include "forms/copia/TTrabalhoComAndamento.h"
#include "forms/copia/TfrLevarBaseServidor.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TRelogio.h"
#include "util/TUtils.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>

namespace {
// Used as the title of every dialog and progress window in the backup actions.
const char* const kTitulo = "Cópia de segurança";
const char* const kSemPermissao = "Você não tem premissão para fazer ou restaurar cópias de segurança!";
const char* const kFiltro = "Cópia de segurança do Tramelo (*.fbk)";
}

// Called from criarMenus in the middle of the Cadastro menu. Nothing here depends on the user;
// visibility and the check mark are set by aplicarPermissaoCopias after login.
void TfrmOrlimbaPrincipal::criarMenuCopias(QMenu* cadastro)
{
    mnCopiaSeguranca = cadastro->addMenu("Cópia de segurança");
    mnCopiaSeguranca->setObjectName("mnCopiaSeguranca");
    item(mnCopiaSeguranca, "mnFazerCopia", "Fazer cópia de segurança...", &TfrmOrlimbaPrincipal::mnFazerCopiaClick);
    item(mnCopiaSeguranca, "mnRestaurarCopia", "Restaurar cópia de segurança...",
         &TfrmOrlimbaPrincipal::mnRestaurarCopiaClick);
    mnLevarServidor = item(mnCopiaSeguranca, "mnLevarServidor", "Levar a base para um servidor...",
                           &TfrmOrlimbaPrincipal::mnLevarServidorClick);
    mnCopiaSeguranca->addSeparator();
    mnCopiaAutomatica = item(mnCopiaSeguranca, "mnCopiaAutomatica", "Cópia automática diária",
                             &TfrmOrlimbaPrincipal::mnCopiaAutomaticaClick);
    mnCopiaAutomatica->setCheckable(true);
}

// Without permission 1, the whole submenu is hidden and disabled.
void TfrmOrlimbaPrincipal::aplicarPermissaoCopias()
{
    const bool administra = fUsuario->SQL_EPermitido(1);
    mnCopiaSeguranca->menuAction()->setVisible(administra);
    mnCopiaSeguranca->menuAction()->setEnabled(administra);
    // Já no servidor, não há base embarcada a levar.
    mnLevarServidor->setEnabled(DataModuleGeral->embarcado());
    // The check mark mirrors the stored setting, not anything chosen in this session.
    mnCopiaAutomatica->setChecked(TCopiaAutomatica::ligada());
}

// Every backup action calls this first. It returns true after showing the refusal message, and the
// caller then stops.
bool TfrmOrlimbaPrincipal::recusarCopias()
{
    if (fUsuario->SQL_EPermitido(1))
        return false;
    TDialogos::mensagem(kSemPermissao, this);
    return true;
}

void TfrmOrlimbaPrincipal::mnFazerCopiaClick()
{
    if (recusarCopias())
        return;
    // The proposed file sits in the user's Documents folder, named by TArquivoCopia::nomePadrao
    // from the current time.
    const QString inicial = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .absoluteFilePath(TArquivoCopia::nomePadrao(TRelogio::agora()));
    // O diálogo de arquivo já perguntou se substitui um arquivo existente.
    const QString arquivo = TDialogos::salvarArquivo("Fazer cópia de segurança", inicial, kFiltro, "fbk", this);
    // An empty name means the user cancelled the file dialog.
    if (arquivo.isEmpty())
        return;
    // The service location and the database path are read before the job starts. The lambda
    // captures them by reference and runs inside executar.
    const TLocalServico local = DataModuleGeral->localServico();
    const QString base = DataModuleGeral->caminhoBase();
    QString erro;
    const auto resultado = TTrabalhoComAndamento::executar(
        this, kTitulo, "Gravando a cópia de segurança em " + QDir::toNativeSeparators(arquivo),
        [&](const TServicoFirebird::TAndamento& andamento) {
            return TArquivoCopia::gravar(local, base, arquivo, true, andamento);
        },
        &erro);
    // There are three outcomes: done, with the file path shown; cancelled, with no file written;
    // or failed, showing the text executar left in erro.
    if (resultado == TTrabalhoComAndamento::Concluido)
        TDialogos::mensagem("Cópia de segurança gravada em " + QDir::toNativeSeparators(arquivo) + '.', this);
    else if (resultado == TTrabalhoComAndamento::Cancelado)
        TDialogos::mensagem("Cópia de segurança cancelada. Nenhum arquivo foi gravado.", this);
    else
        TDialogos::mensagem(erro, this);
}

void TfrmOrlimbaPrincipal::mnRestaurarCopiaClick()
{
    if (recusarCopias())
        return;
    const QString arquivo = TDialogos::abrirArquivo("Restaurar cópia de segurança", kFiltro, this);
    // The restore path depends on where the current database lives: embedded in the program folder
    // or on a server.
    if (arquivo.isEmpty())
        return;
    if (DataModuleGeral->embarcado())
        restaurarNaBaseEmbarcada(arquivo);
    else
        restaurarNoServidor(arquivo);
}

// Shared by both restore paths. It returns true only when TRestauracao::restaurarConferida
// finished.
bool TfrmOrlimbaPrincipal::restaurarComAndamento(const QString& texto, const QString& arquivo,
                                                 const QString& baseNova)
{
    const TLocalServico local = DataModuleGeral->localServico();
    return TTrabalhoComAndamento::concluir(this, kTitulo, texto, [&](const TServicoFirebird::TAndamento& andamento) {
        return TRestauracao::restaurarConferida(local, arquivo, baseNova, andamento);
    });
}

void TfrmOrlimbaPrincipal::restaurarNaBaseEmbarcada(const QString& arquivo)
{
    // The backup is first restored into a temporary database, which checks the copy without
    // touching the database in use.
    const QString baseNova = TRestauracao::baseTemporaria(fPastaPrograma);
    if (!restaurarComAndamento("Conferindo a cópia " + QDir::toNativeSeparators(arquivo), arquivo, baseNova))
        return;
    const auto resposta = TDialogos::pergunta(
        kTitulo,
        "A cópia foi conferida. Para restaurá-la o Tramelo fecha a base, guarda a atual como "
        "DB-antes-da-restauracao-(data e hora).FDB na pasta DataBase e abre de novo.\rRestaurar agora?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this);
    // If the user declines, the checked temporary database is deleted, and the database in use is
    // left alone.
    if (resposta != QMessageBox::Yes) {
        QFile::remove(baseNova);
        return;
    }
    // The swap is only requested here. encerrar then ends the program, and the destructor still
    // saves the window settings.
    TTrocaDeBase::pedir(fPastaPrograma, baseNova);
    encerrar();
}

void TfrmOrlimbaPrincipal::restaurarNoServidor(const QString& arquivo)
{
    QString baseNova;
    if (!TDialogos::entrada(kTitulo,
                            "Caminho ou apelido, no servidor, da nova base (a base em uso nunca é substituída):",
                            baseNova, this))
        return;
    // Surrounding spaces are dropped. A cancelled or blank answer restores nothing.
    baseNova = baseNova.trimmed();
    if (baseNova.isEmpty())
        return;
    // The comparison ignores case. For example, "c:\db\base.fdb" typed while "C:\DB\BASE.FDB" is
    // in use is refused, so the database in use is never overwritten.
    if (baseNova.compare(DataModuleGeral->caminhoBase(), Qt::CaseInsensitive) == 0) {
        TDialogos::mensagem("Esta é a base em uso. A restauração cria uma base nova no servidor: escolha outro nome.",
                            this);
        return;
    }
    if (!restaurarComAndamento("Restaurando a cópia no servidor " + DataModuleGeral->localServico().descricao(),
                               arquivo, baseNova))
        return;
    const auto resposta = TDialogos::pergunta(
        kTitulo,
        "A cópia foi restaurada no servidor como " + baseNova
            + ".\rUsar essa base nesta estação a partir do próximo início do Tramelo?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this);
    // Only the station's connection INI changes, under SERVIDOR/BANCO. The new database is used
    // from the next start on.
    if (resposta == QMessageBox::Yes)
        TUtils::SetIniValue(TDataModuleGeral::arquivoConexaoIni(), "SERVIDOR", "BANCO", baseNova);
}

void TfrmOrlimbaPrincipal::mnLevarServidorClick()
{
    if (recusarCopias())
        return;
    // Checked again because the action's enabled state was set only at login.
    if (!DataModuleGeral->embarcado()) {
        TDialogos::mensagem("A base já está num servidor.", this);
        return;
    }
    TfrLevarBaseServidor form(DataModuleGeral->localServico(), DataModuleGeral->caminhoBase(), this);
    form.exec();
}

void TfrmOrlimbaPrincipal::mnCopiaAutomaticaClick()
{
    if (recusarCopias()) {
        // Qt has already flipped the check mark by the time triggered fires. On refusal it is put
        // back to the stored setting.
        mnCopiaAutomatica->setChecked(TCopiaAutomatica::ligada());
        return;
    }
    // Saves the state the click produced: on or off.
    TCopiaAutomatica::ligar(mnCopiaAutomatica->isChecked());
}

void TfrmOrlimbaPrincipal::fazerCopiaAutomaticaDoDia()
{
    // A cópia leva todos os dados, inclusive os que o perfil não vê: só quem administra.
    if (!fIniciada || TTrocaDeBase::pedida() || !fUsuario->SQL_EPermitido(1) || !TCopiaAutomatica::devida())
        return;
    const TLocalServico local = DataModuleGeral->localServico();
    const QString base = DataModuleGeral->caminhoBase();
    QString aviso;
    TTrabalhoComAndamento::executar(
        this, kTitulo, "Cópia de segurança automática do dia",
        [&](const TServicoFirebird::TAndamento& andamento) {
            aviso = TCopiaAutomatica::fazer(local, base, andamento);
            // The lambda always reports success. Any problem comes back as text in aviso, which is
            // why no error pointer is passed.
            return true;
        },
        nullptr);
    // A message appears only when the copy produced a notice. An empty aviso passes silently.
    if (!aviso.isEmpty())
        TDialogos::mensagem(aviso, this);
}
