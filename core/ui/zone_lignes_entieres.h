#pragma once
// Une zone de texte de plusieurs lignes (une boîte d'aide) haute d'un nombre entier de
// lignes : la dernière ligne montrée n'est jamais coupée en travers de ses lettres, les
// suivantes se font défiler.

class QPlainTextEdit;

// La zone ramenée, dans la hauteur `hauteur` (pixels), au nombre de lignes entières qui y
// tiennent (au moins une).
void HauteurÀLignesEntières(QPlainTextEdit* zone, int hauteur);
