"unclosed,quote
