#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>

#include "model/TUsuario.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TCamposUsuario;

// "Gerência de Usuários": o administrador muda ou bloqueia qualquer outra conta.
// Contas não se apagam: bloqueiam-se.
class TfrGerenciaUsuarios : public QDialog {
    Q_OBJECT
public:
    // usuarioLogado fica fora da lista: os próprios dados mudam-se em "Alterar Meus Dados".
    explicit TfrGerenciaUsuarios(const TUsuario& usuarioLogado, QWidget* parent = nullptr);

private slots:
    void cmbbxUsuariosChange();
    void btnNovoUsuarioClick();
    void btnSalvarClick();

private:
    void montarTela();
    void FormCreate();
    // Recarrega as contas; a conta em trabalho continua escolhida se ainda estiver na lista.
    void carregarUsuarios();

    QComboBox* cmbbxUsuarios;
    QPushButton* btnNovoUsuario;
    QLabel* lblNome;
    QLabel* lblEmail;
    TCamposUsuario* fCampos;
    QCheckBox* chckbxBloqueado;
    QPushButton* btnSalvar;

    TListaUsuario ListaUsuarios;
    // Cópia de trabalho da conta escolhida.
    TUsuario Usuario;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
