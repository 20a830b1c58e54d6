#pragma once
// L'invite d'une boîte vide (« Texte à rechercher ») se lit sur le fond de la boîte : le gris
// à moitié transparent que le style lui donne devient un gris opaque juste assez sombre pour
// se lire sur ce fond, et reste plus clair que le texte tapé.

class QLineEdit;

void RendInviteLisible(QLineEdit& boîte);
