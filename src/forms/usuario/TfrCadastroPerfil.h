#pragma once
#include "util/TGuardaSinaisFilhos.h"
#include <QDialog>

#include "model/TTipoPerfil.h"

class QComboBox;
class QPushButton;
class QTableWidget;

// "Cadastro de Perfil": cria, renomeia e exclui perfis e edita, linha a linha, as 17
// posições da cadeia de permissões.
class TfrCadastroPerfil : public QDialog {
    Q_OBJECT
public:
    explicit TfrCadastroPerfil(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void cmbbxListaTipoPerfilChange();
    void btnInserirClick();
    void btnAlterarClick();
    void Button1Click();

private:
    void montarTela();
    void FormCreate();
    void cmbbxListaTipoPerfilKeyDown(int tecla);
    // Recarrega a lista e escolhe o perfil com esse identificador (ou o primeiro).
    void carregarPerfis(const QString& idEscolhido);
    void mostrarPermissoes(const TTipoPerfil* perfil);
    TTipoPerfil* perfilEscolhido() const;

    QComboBox* cmbbxListaTipoPerfil;
    QPushButton* btnInserir;
    QPushButton* btnAlterar;
    QTableWidget* ValueListEditor1;
    QPushButton* Button1;

    TListaTipoPerfil ListaTipoPerfil;
    TGuardaSinaisFilhos fGuardaSinais{this}; // por último: ver TGuardaSinaisFilhos
};
