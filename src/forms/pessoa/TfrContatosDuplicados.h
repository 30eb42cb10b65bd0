#pragma once
#include "model/TBuscaDuplicados.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class TUsuario;

// "Contatos duplicados": grupos de contatos visíveis que parecem o mesmo, do motivo mais
// forte ao mais fraco, cada um com o porquê; dois deles vão para "Juntar contatos".
class TfrContatosDuplicados : public QDialog {
    Q_OBJECT
public:
    explicit TfrContatosDuplicados(const TUsuario& usuario, QWidget* parent = nullptr);

private slots:
    void btnJuntarClick();

private:
    void listar();
    // Os dois contatos escolhidos: dois selecionados do mesmo grupo, ou o grupo de dois.
    QStringList escolhidos() const;

    const TUsuario& fUsuario;
    QList<TGrupoDuplicados> fGrupos;
    QTreeWidget* trvGrupos;
    QLabel* lblTotal;
};
