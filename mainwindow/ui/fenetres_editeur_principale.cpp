/*
 * Redirects the editor's wind rose request to the window held by the annexes, kept by reference,
 * so they must outlive this object.
 */
#include "mainwindow/ui/fenetres_editeur_principale.h"

#include "mainwindow/ui/annexes_qt.h"
#include "sunpath/ui/frm_rose_des_vents.h"

FenêtresÉditeurPrincipale::FenêtresÉditeurPrincipale(FenêtresAnnexesQt& annexes, Messages& messages,
                                                     QWidget* parent, std::function<QSize()> tailleCanevas)
    : FenêtresÉditeurQt(messages, parent, std::move(tailleCanevas))
    , m_annexes(annexes)
{
}

void FenêtresÉditeurPrincipale::montreRoseDesVents()
{
    m_annexes.roseDesVents().montre();
}
