#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>
#include <memory>

class QFrame;
class QPushButton;
class TCamposUsuario;
class TUsuario;

// "Cadastro de Usuário": conta nova, a primeira conta do banco ou os dados do próprio
// usuário logado. Fecha com Accepted só depois de gravar.
class TfrCadastroUsuario : public QDialog {
    Q_OBJECT
public:
    // Conta nova.
    explicit TfrCadastroUsuario(QWidget* parent = nullptr);
    // Dados da própria conta idUsuario; o perfil só se muda com a permissão 1.
    explicit TfrCadastroUsuario(const QString& idUsuario, QWidget* parent = nullptr);
    ~TfrCadastroUsuario() override;

    // Banco sem conta ativa: "Cadastro do Primeiro Usuário", perfil "Administrador"
    // fixo. true quando a conta foi gravada; false quando a tela foi fechada sem
    // gravar (o programa então termina).
    static bool cadastrarPrimeiroUsuario(QWidget* parent = nullptr);

private slots:
    void btnSalvarClick();

private:
    void montarTela();
    void FormCreate();
    void modoPrimeiroUsuario();
    void salvarContaNova();
    void salvarMeusDados();

    QFrame* Panel1;
    TCamposUsuario* fCampos;
    QPushButton* btnSalvar;

    // Ausente no modo de conta nova.
    std::unique_ptr<TUsuario> Usuario;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
