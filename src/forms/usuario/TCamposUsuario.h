#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "model/TTipoPerfil.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class TUsuario;

// Os campos de conta que a tela de cadastro e a de gerência têm em comum (perfil com
// seu "+", login, nome, e-mail, senha e confirmação) e as conferências de "Salvar",
// na ordem em que as mensagens aparecem. Cada tela dispõe os campos no seu leiaute.
class TCamposUsuario : public QObject {
    Q_OBJECT
public:
    // Aparar: texto só de brancos conta como vazio (cadastro); Manter: conta como
    // preenchido (gerência).
    enum class Brancos { Aparar, Manter };
    // Se outra conta já usa o login digitado.
    using LoginEmUso = std::function<bool(const QString& login)>;

    explicit TCamposUsuario(QWidget* tela);

    // Login, nome, e-mail, senha e confirmação, nessa ordem, num formulário novo.
    QFormLayout* montarFormulario() const;

    QComboBox* const cmbbxTipoPerfil;
    QPushButton* const btnNovoPerfil;
    QLineEdit* const edtLogin;
    QLineEdit* const edtNome;
    QLineEdit* const edtEmail;
    QLineEdit* const edtSenha;
    QLineEdit* const edtConfirmaSenha;

    // Recarrega os perfis do banco; o perfil escolhido continua escolhido se ainda existir.
    void carregarPerfis();
    void selecionarPerfil(const QString& nome);
    TTipoPerfil* perfilEscolhido() const;

    // Login, nome, e-mail e perfil da conta; as senhas ficam vazias.
    void mostrar(const TUsuario& usuario);
    // Na primeira falha avisa, põe o foco no campo e devolve false.
    bool conferir(Brancos brancos, const LoginEmUso& loginEmUso) const;
    // Nome, login, e-mail e senha como digitados e uma cópia do perfil escolhido.
    void copiarPara(TUsuario& usuario) const;

private slots:
    void btnNovoPerfilClick();

private:
    QWidget* fTela;
    TListaTipoPerfil ListaTipoPerfil;
};
