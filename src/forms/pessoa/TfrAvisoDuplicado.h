#pragma once
#include "model/TBuscaDuplicados.h"

#include <QDialog>

class QListWidget;

// "Já existe um contato parecido: …" ao salvar um contato novo: os parecidos visíveis,
// cada um com o porquê, e a decisão do usuário.
class TfrAvisoDuplicado : public QDialog {
    Q_OBJECT
public:
    enum class Escolha { AbrirExistente, SalvarMesmoAssim, Cancelar };

    TfrAvisoDuplicado(const QList<TContatoParecido>& parecidos, QWidget* parent = nullptr);

    Escolha escolha() const { return fEscolha; }
    // O parecido selecionado, para "Abrir existente".
    QString idEscolhido() const;

private slots:
    void btnAbrirExistenteClick();
    void btnSalvarMesmoAssimClick();

private:
    QList<TContatoParecido> fParecidos;
    QListWidget* lstParecidos;
    Escolha fEscolha = Escolha::Cancelar;
};
