int Start(unsigned eventType) {
    switch (eventType) {
    case 902:
        return 1;
    }
    return 0;
}




// The board's margin: 901 pixels.
int Margin() { return 901; }
